/*
 * Repeats Santa and his sack on all four walls. Taps are bound once, while `loadFloor` works out
 * anew from items and round what each wall shows.
 */
#include "Classes/Objects/Front/FrontWallState.h"
#include "Classes/Objects/Front/SantaFloor.h"
#include "Classes/Objects/HomeLayer.h"

void HomeLayer::setupFloorObjects()
{
    for (int index = 0; index < WALL_COUNT; ++index) {
        getPage(index).opens<SantaFloorBag>(Name::BAG);
        getPage(index).opens<SantaFloor>(Name::SANTA);
    }
}

void HomeLayer::loadFloor()
{
    for (int index = 0; index < WALL_COUNT; ++index) {
        const Page wall = getPage(index);
        // The part "santa" is his sack with him beside it, so it outlasts his getting up.
        wall.showIf(Name::SANTA, isSantaOnTheFloor() || isSackLeftBehind());
        // The part stays visible while only the sack is left, so touch is switched off separately;
        // otherwise the sack would still open `SantaFloor`.
        wall.part(Name::SANTA)->setTouchEnabled(isSantaOnTheFloor());
        Page(wall.part(Name::SANTA)).showIf("body", isSantaOnTheFloor());
        wall.showIf(Name::BAG, isSackLeftBehind());
        wall.showIf("no", isSackLeftBehind());
        wall.showIf(Name::GLASS, isSecondRound());
        if (index != BACK_WALL)
            wall.showIf(Name::OBJ, isHiding(GINGER_BEHIND_BAG));
    }
}
