/*
 * Leads to the keyhole until the key is used, then opens the lid once.
 */
#include "Classes/Objects/Back/Suitcase.h"

#include "Classes/Objects/Back/SuitcaseKey.h"

void Suitcase::setup()
{
    opens<SuitcaseKey>(Name::OPEN);
}

void Suitcase::loadLayer()
{
    part(Name::OPEN)->setTouchEnabled(!isUsed(ITEM_KEY));
    opaqueIf(Name::OPEN, isComplete(SUITCASE_OPENED));
    showIf(Name::OBJ, isSecondRound());

    if (isUsed(ITEM_KEY) && !isComplete(SUITCASE_OPENED)) {
        // Recorded before the lid moves, so a later load shows it open at once. This load has
        // already hidden it, ready to fade in.
        complete(SUITCASE_OPENED);
        after(1, [this] {
            playEffect(Sound::DOOR_OPEN_LIGHT);
            animate(Name::OPEN, Actions::easeInOut(Actions::fadeIn(1)));
        });
    }
}
