/*
 * Holds the back wall's share of `HomeLayer`: which close-ups its spots open, and which pictures
 * show for the present progress. The close-ups' own helpers draw the shared parts, so wall and
 * close-up agree.
 */
#include "Classes/Objects/Back/BackWallState.h"
#include "Classes/Objects/Back/SnowmanBlue.h"
#include "Classes/Objects/Back/SuitcaseView.h"
#include "Classes/Objects/Back/Tree.h"
#include "Classes/Objects/HomeLayer.h"

void HomeLayer::setupBackObjects(Page wall)
{
    wall.opens<SnowmanBlue>(Name::LEFT);
    wall.opens<Tree>(Name::CENTER);
    wall.opens<SuitcaseView>(Name::RIGHT);
}

void HomeLayer::loadBackWall(Page wall)
{
    constexpr auto GINGER_IN_TREE_TOP = "1";
    constexpr auto ICED_HEARTS = "2";

    Tree::showState(wall);
    SuitcaseView::showSuitcaseAndTrain(wall);
    wall.showIf(ICED_HEARTS, isSecondRound());
    wall.showIf(Name::CANNON, isGingerInCannon());
    wall.showIf(GINGER_IN_TREE_TOP, isGingerOnTreeTop());

    _treeLights.startOnce([this] { action(); });
}

void HomeLayer::action()
{
    // Passing `action` on as the callback is what keeps the lights flashing.
    _treeLights.flash(getPage(BACK_WALL), [this] { action(); });
}
