/*
 * Plays the turning of the selected key and then leaves the view.
 */
#include "Classes/Objects/Back/SuitcaseKey.h"

using namespace Actions;

void SuitcaseKey::setup()
{
    onTap([this] { turnKey(); });
}

void SuitcaseKey::turnKey()
{
    constexpr auto KEY_UPRIGHT = "1";
    constexpr auto KEY_TURNED = "2";

    if (!isSelected(ITEM_KEY))
        return;
    useItem(ITEM_KEY);
    // The block outlasts this view, until the suitcase has opened.
    blockInputAtMost(7);
    playEffectAfter(2.5f, Sound::DOOR_OPEN_LIGHT, 0.5f);
    // The upright key fades out from 2 to 3 seconds, just as the turned one fades in. `close` at 4
    // leaves at 5.
    const auto appear = sequence(fadeIn(1), delay(1), fadeOut(1));
    animate(KEY_UPRIGHT, appear);
    animate(KEY_TURNED, delay(2), appear);
    after(4, [this] { close(); });
}
