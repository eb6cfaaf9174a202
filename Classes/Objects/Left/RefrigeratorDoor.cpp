#include "Classes/Objects/Left/RefrigeratorDoor.h"

#include "Classes/Objects/Left/RefrigeratorView.h"

void RefrigeratorDoor::setup()
{
    onTap(Name::OPEN, [this] {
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
    Page(part(Name::OPEN)).showIf("fed", isUsed(ITEM_CARROT));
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
