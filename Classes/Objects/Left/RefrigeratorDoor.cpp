/*
 * Handles the refrigerator door in three stages: locked, unlocked but shut, and open. Solving the
 * panel lets `loadLayer` fade the door open once, and later taps go by how opaque that part is.
 */
#include "Classes/Objects/Left/RefrigeratorDoor.h"

#include "Classes/Objects/Left/RefrigeratorView.h"
#include "Classes/Objects/Locks/Locks.h"

void RefrigeratorDoor::setup()
{
    onTap(Name::OPEN, [this] {
        // While the door is fading in it is neither transparent nor opaque, so a tap then does
        // nothing.
        if (!isComplete(FRIDGE_DOOR_UNLOCKED))
            showNextLayer(RefrigeratorDoorInput::create());
        else if (isTransparent(Name::OPEN))
            open();
        else if (isOpaque(Name::OPEN))
            showNextLayer(RefrigeratorView::create());
    });
}

void RefrigeratorDoor::loadLayer()
{
    RefrigeratorDoorInput::showPlate(*this);
    const Page inside(part(Name::OPEN));
    inside.showIf("fed", isUsed(ITEM_CARROT));
    RefrigeratorBottomInput::showPlate(inside);
    openOnce(FRIDGE_DOOR_UNLOCKED, FRIDGE_DOOR_OPENED, 1, [this] {
        playEffect(Sound::DOOR_OPEN_OLD);
        animate(Name::OPEN, Actions::easeInOut(Actions::fadeIn(2)));
    });
}

void RefrigeratorDoor::open()
{
    opaqueIf(Name::OPEN, true);
    playEffect(Sound::DOOR_OPEN);
    blockInputAtMost(0.1f);
}
