/*
 * Lets the star be placed on the tree and keeps the light loop running. Placing it calls `action`,
 * which passes itself to `TreeLights` for the next pass.
 */
#include "Classes/Objects/Back/TreeStar.h"

#include "Classes/Objects/Back/BackWallState.h"

using namespace Actions;

void TreeStar::setup()
{
    setBonusGameItem(GINGER_ON_TREE, part(Name::BONUS));
    onTap(Name::OBJ, [this] { placeStar(); });
    _lights.startOnce([this] { action(); });
}

void TreeStar::loadLayer()
{
    opaqueIf(Name::STAR, isUsed(ITEM_STAR));
    showIf(Name::BONUS, isGingerOnTreeTop());
    showIf(Name::OBJ, !isSecondRound());
}

void TreeStar::placeStar()
{
    if (!isSelected(ITEM_STAR))
        return;
    useItem(ITEM_STAR);
    blockInputAtMost(1);
    playEffect(Sound::GREATE);
    animate(Name::STAR, fadeIn(1), call([this] { action(); }));
}

void TreeStar::action()
{
    // Without its unlit twin behind it, the fading star would seem to leave the tree.
    showIf("unlit", true);
    // The star is back after 1 + 1 + 9 + 1 = 12 seconds, within the 15 of one pass.
    animate(Name::STAR, delay(1), easeInOut(fadeOut(1)), delay(9), easeInOut(fadeIn(1)));
    _lights.flash(*this, [this] { action(); });
}
