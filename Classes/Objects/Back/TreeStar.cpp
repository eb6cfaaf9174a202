#include "Classes/Objects/Back/TreeStar.h"

#include "Classes/Objects/Back/TreeLights.h"

using namespace Actions;

void TreeStar::setup()
{
    setBonusGameItem(GINGER_ON_TREE, part(Name::BONUS));
    onTap(Name::OBJ, [this] { placeStar(); });
    if (TreeLights::areOn())
        action();
}

void TreeStar::loadLayer()
{
    opaqueIf(Name::STAR, isUsed(ITEM_STAR));
    showIf(Name::BONUS, isComplete(CANNON_FIRED_2) && !isGot(GINGER_ON_TREE));
    showIf(Name::OBJ, !isSecondRound());
}

void TreeStar::placeStar()
{
    if (!isSelected(ITEM_STAR))
        return;
    useItem(ITEM_STAR);
    ignoreInputFor(1);
    playEffect(Sound::GREATE);
    animate(Name::STAR, fadeIn(1), call([this] { action(); }));
}

void TreeStar::action()
{
    // Without its unlit twin behind it, the fading star would seem to leave the tree.
    showIf("unlit", true);
    animate(Name::STAR, delay(1), easeInOut(fadeOut(1)), delay(9), easeInOut(fadeIn(1)));
    TreeLights::flash(*this, [this] { action(); });
}
