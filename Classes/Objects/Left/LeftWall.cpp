/*
 * Binds the left wall's taps and draws the wall from the game's progress. Setting up only ties
 * spots to the close-ups they open, while loading decides what is visible, mostly through helpers
 * shared with those close-ups. One tap depends on what loading last showed.
 */
#include "Classes/Objects/HomeLayer.h"
#include "Classes/Objects/Left/Corn.h"
#include "Classes/Objects/Left/FireplaceWhite.h"
#include "Classes/Objects/Left/LeftWallState.h"
#include "Classes/Objects/Left/RefrigeratorDoor.h"
#include "Classes/Objects/Left/Reindeer.h"
#include "Classes/Objects/Left/ReindeerView.h"
#include "Classes/Objects/Left/SocksBlue.h"
#include "Classes/Objects/Left/TvDrawer.h"
#include "Classes/Objects/Locks/Locks.h"

void HomeLayer::setupLeftObjects(Page wall)
{
    wall.onTap(Name::LEFT, [wall] {
        // `loadLeftWall` shows this part in the second round alone, so it tells the tap whether to
        // skip the hut.
        if (wall.isShown(Name::ESCAPE))
            showNextLayer(Reindeer::create());
        else
            showNextLayer(ReindeerView::create());
    });
    wall.opens<RefrigeratorDoor>(Name::DOOR);
    wall.opens<FireplaceWhite>(Name::FIREPLACE);
    wall.opens<TvDrawerView>(Name::RIGHT);
}

void HomeLayer::loadLeftWall(Page wall)
{
    Corn::showScrews(wall);
    wall.showIf(Name::CORN, isUsed(ITEM_DRIVER));
    wall.showIf(Name::GIRL, isSleepwalkerAtTheHut());
    Reindeer::showReindeer(wall);
    wall.showIf("prize", isStarOnTheReindeer());
    wall.showIf(Name::ESCAPE, isSecondRound());
    wall.showIf(Name::BOARD, isSecondRound() && !isUsed(ITEM_GUN));
    TvDrawer::showVendingFront(wall);
    RefrigeratorDoorInput::showPlate(wall);

    FireplaceWhite::showFireAndMantel(wall);
    wall.showIf("stocking", isBlueStockingHanging());
}
