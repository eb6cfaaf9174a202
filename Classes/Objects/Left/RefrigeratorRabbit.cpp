/*
 * Runs the rabbit's reaction to a tap: the selected carrot starts the trade, and any other tap
 * before that gets an angry face and the way out.
 */
#include "Classes/Objects/Left/RefrigeratorRabbit.h"

using namespace Actions;

void RefrigeratorRabbit::setup()
{
    onTap([this] {
        if (isSelected(ITEM_CARROT))
            feed();
        else if (isTransparent(Name::CARROT))
            sulk();
    });
}

void RefrigeratorRabbit::loadLayer()
{
    const bool fed = isGot(ITEM_RECORDER_MOUTH);
    opaqueIf(Name::CARROT, fed);
    opaqueIf(Name::FACE, fed);
}

void RefrigeratorRabbit::feed()
{
    // The carrot's steps take 1 + 1.5 seconds, so the block lasts until the trade.
    blockInputAtMost(2.5f);
    animate(Name::FACE, delay(1), fadeIn(1));
    animate(Name::CARROT, fadeIn(1), delay(1.5f), call([] { trade({ITEM_CARROT}, ITEM_RECORDER_MOUTH); }));
}

void RefrigeratorRabbit::sulk()
{
    showIf(Name::ANGRY, true);
    close();
    blockInputAtMost(1);
}
