/*
 * Binds the right wall's taps to its close-ups and draws the wall from the story's state. Parts
 * are looked up in the `Page` passed in, so names need only be right within this wall.
 * `loadRightWall` changes nothing but visibility, so it can run again at each refresh.
 */
#include "Classes/Objects/HomeLayer.h"
#include "Classes/Objects/Right/Door.h"
#include "Classes/Objects/Right/RightWallState.h"
#include "Classes/Objects/Right/SnowmanGreen.h"
#include "Classes/Objects/Right/Toaster.h"
#include "Classes/Objects/Right/VendingMachine.h"

void HomeLayer::setupRightObjects(Page wall)
{
    wall.opens<VendingMachine>(Name::LEFT);
    wall.opens<Door>(Name::DOOR);
    wall.opens<SnowmanGreen>(Name::RIGHT);
    wall.opens<ToasterDrawerView>(Name::DRAWER);
}

void HomeLayer::loadRightWall(Page wall)
{
    VendingMachine::showDrinkWaiting(wall);
    wall.showIf(Name::DOLL, isNutcrackerAtTheDoor());
    wall.showIf(Name::FOOT, hasNutcrackerHisFoot());
    wall.showIf(Name::BONUS, isHiding(GINGER_AT_SNOWMAN));
    wall.showIf(Name::BREAD, isToastInTheToaster());
    wall.showIf(Toaster::PEEKING, isHiding(GINGER_IN_TOASTER));
}
