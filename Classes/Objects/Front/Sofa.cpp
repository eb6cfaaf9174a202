/*
 * Gives the sofa one use in each round: cutting bread, then lifting the cushion.
 */
#include "Classes/Objects/Front/Sofa.h"

void Sofa::setup()
{
    setItemEvent(ITEM_CORK_SCREW, part(Name::ITEM));
    showIf(Name::ITEM, false);
    onTap(Name::OPEN, [this] {
        // The sofa part is shown only in the second round, so it decides what a tap means. A
        // transparent "open" means the cushion is down, and the tap toggles it.
        if (isShown(Name::SOFA))
            setCushionLifted(isTransparent(Name::OPEN));
        else if (isSelected(ITEM_KNIFE))
            cutBread();
    });
}

void Sofa::loadLayer()
{
    opaqueIf(Name::BREAD, isUsed(ITEM_KNIFE));
    showIf(Name::SOFA, isSecondRound());
}

void Sofa::cutBread()
{
    blockInputAtMost(1);
    playEffect(Sound::KNIFE);
    animate(Name::BREAD, Actions::fadeIn(1), Actions::call([] { trade({ITEM_KNIFE}, ITEM_BREAD); }));
}

void Sofa::setCushionLifted(bool lifted)
{
    opaqueIf(Name::OPEN, lifted);
    showIf(Name::ITEM, lifted && !isGot(ITEM_CORK_SCREW));
    playEffect(Sound::CUSHION, 0.5f);
}
