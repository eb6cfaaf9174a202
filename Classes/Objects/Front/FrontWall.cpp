/*
 * Binds the front wall's three ways to its close-ups and draws the wall from the same state
 * functions that they use.
 */
#include "Classes/Objects/Front/Bed.h"
#include "Classes/Objects/Front/FireplaceBlack.h"
#include "Classes/Objects/Front/FrontWallState.h"
#include "Classes/Objects/Front/SnowmanRed.h"
#include "Classes/Objects/HomeLayer.h"

void HomeLayer::setupFrontObjects(Page wall)
{
    wall.opens<SnowmanRed>(Name::LEFT);
    wall.opens<Bed>(Name::CENTER);
    wall.opens<FireplaceBlackView>(Name::RIGHT);
}

void HomeLayer::loadFrontWall(Page wall)
{
    wall.showIf(Name::CANDY, isUsed(ITEM_CANDY));
    wall.showIf(Name::GIRL, isGirlInBed());
    wall.showIf("santa2", isSantaAtTheBed());
    wall.showIf("bagno", isSackLeftBehind());
    // No part is passed as faded, since none of the corner's parts is a tap spot here.
    FireplaceBlackView::showCorner(wall);
    wall.showIf(Name::CUSHION, isSecondRound());
}
