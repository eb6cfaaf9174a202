/*
 * Fits the selected lever on a tap, marks it as used and leaves the view.
 */
#include "Classes/Objects/Back/CarLever.h"

using namespace Actions;

void CarLever::setup()
{
    onTap([this] { fitLever(); });
}

void CarLever::fitLever()
{
    if (!isSelected(ITEM_LEVER))
        return;
    useItem(ITEM_LEVER);
    blockInputAtMost(3);
    for (const float tick : {1.0f, 1.2f, 1.4f})
        playEffectAfter(tick, Sound::DIAL, 0.5f);
    playEffectAfter(3, Sound::GREATE);
    animate(Name::LEVER, fadeIn(1));
    // The picture is full at 2 seconds, and `close` adds 1, so the view ends at 3, with the last
    // sound.
    animate(Name::ACTION_, delay(1), fadeIn(1), call([this] { close(); }));
}
