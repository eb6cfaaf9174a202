#include "Classes/Objects/Back/Tree.h"

#include "Classes/Objects/Back/CannonView.h"
#include "Classes/Objects/Back/Car.h"
#include "Classes/Objects/Back/TreeLights.h"
#include "Classes/Objects/Back/TreeStar.h"

void Tree::setup()
{
    opens<TreeStar>(Name::TREE);
    opens<Car>(Name::CAR);
    opens<CannonView>(Name::CANNON);
}

void Tree::loadLayer()
{
    showIf(Name::BALL, !isComplete(CANNON_FIRED));
    showIf(Name::DECORATION, isComplete(CANNON_FIRED));
    showIf(Name::LADDER, isUsed(ITEM_LEVER));
    // Only the ladder reaches the top.
    showIf(Name::TREE, isShown(Name::LADDER));
    showIf(Name::STAR, TreeLights::areOn());
    showIf(Name::DOLL, isComplete(NUTCRACKER_GONE));

    showIf(Name::ESCAPE, isSecondRound());
    // The gingerbread man, first in the cannon and then in the tree's top.
    showIf(Name::OBJ, isSecondRound() && !isComplete(CANNON_FIRED_2));
    showIf(Name::BONUS, isComplete(CANNON_FIRED_2) && !isGot(GINGER_ON_TREE));

    if (TreeLights::areOn() && !_lightsFlashing)
        action();
}

void Tree::action()
{
    _lightsFlashing = true;
    TreeLights::flash(*this, [this] { action(); });
}
