#include "Classes/Objects/Back/SnowmanBlue.h"
#include "Classes/Objects/Back/SuitcaseView.h"
#include "Classes/Objects/Back/Tree.h"
#include "Classes/Objects/Back/TreeLights.h"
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

    wall.showIf(Name::BALL, !isComplete(CANNON_FIRED));
    wall.showIf(Name::DECORATION, isComplete(CANNON_FIRED));
    wall.showIf(Name::OPEN, isUsed(ITEM_KEY));
    wall.showIf(Name::LADDER, isUsed(ITEM_LEVER));
    wall.showIf(Name::STAR, TreeLights::areOn());
    wall.showIf(Name::DOLL, isComplete(NUTCRACKER_GONE));

    wall.showIf(Name::ESCAPE, isSecondRound());
    wall.showIf(ICED_HEARTS, isSecondRound());
    wall.showIf(Name::BONUS, isSecondRound() && !isGot(GINGER_ON_TRAIN));
    wall.showIf(Name::CANNON, isSecondRound() && !isComplete(CANNON_FIRED_2));
    wall.showIf(GINGER_IN_TREE_TOP, isComplete(CANNON_FIRED_2) && !isGot(GINGER_ON_TREE));

    if (TreeLights::areOn() && !_lightsFlashing)
        action();
}

void HomeLayer::action()
{
    _lightsFlashing = true;
    TreeLights::flash(getPage(BACK_WALL), [this] { action(); });
}
