#include "Classes/Objects/HomeLayer.h"
#include "Classes/Objects/Right/Door.h"
#include "Classes/Objects/Right/RightWallState.h"

void HomeLayer::setupRightObjects(Page wall)
{
    wall.opens<Door>(Name::DOOR);
}

void HomeLayer::loadRightWall(Page wall)
{
    wall.showIf(Name::WHITE, isDrinkWaiting(ITEM_PET_BOTTLE));
    wall.showIf(Name::BLACK, isDrinkWaiting(ITEM_ENERGY_DRINK));
    wall.showIf(Name::WINE, isDrinkWaiting(ITEM_WINE));
    wall.showIf(Name::DOLL, isNutcrackerAtTheDoor());
    wall.showIf(Name::FOOT, hasNutcrackerHisFoot());
    wall.showIf(Name::BONUS, isHiding(GINGER_AT_SNOWMAN));
}
