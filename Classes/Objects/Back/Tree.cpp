#include "Classes/Objects/Back/Tree.h"

#include "Classes/Objects/Back/BackWallState.h"
#include "Classes/Objects/Back/CannonView.h"
#include "Classes/Objects/Back/Car.h"
#include "Classes/Objects/Back/TreeStar.h"

void Tree::showBallAndNutcracker(const Page& picture)
{
    picture.showIf(Name::BALL, !isPartyBallBurst());
    picture.showIf(Name::DOLL, !isNutcrackerAtTheDoor());
}

void Tree::showBurstBallAndNutcracker(const Page& picture)
{
    showBallAndNutcracker(picture);
    picture.showIf(Name::DECORATION, isPartyBallBurst());
}

void Tree::showState(const Page& picture)
{
    showBurstBallAndNutcracker(picture);
    picture.showIf(Name::LADDER, isLadderUp());
    picture.showIf(Name::STAR, areTreeLightsOn());
    // The second round's star, and the fire engine's lamps, which blink a clue then.
    picture.showIf(Name::ESCAPE, isSecondRound());
}

void Tree::setup()
{
    opens<TreeStar>(Name::TREE);
    opens<Car>(Name::CAR);
    opens<CannonView>(Name::CANNON);
}

void Tree::loadLayer()
{
    showState(*this);
    // Only the ladder reaches the top.
    showIf(Name::TREE, isShown(Name::LADDER));
    // The gingerbread man, first in the cannon and then in the tree's top.
    showIf(Name::OBJ, isGingerInCannon());
    showIf(Name::BONUS, isGingerOnTreeTop());
    _lights.startOnce([this] { action(); });
}

void Tree::action()
{
    _lights.flash(*this, [this] { action(); });
}
