/*
 * Hands a view to the current game scene, or does nothing when there is none.
 */
#include "Classes/Objects/Page.h"

#include "Classes/Objects/ObjectLayer.h"
#include "Classes/Scenes/GameScene.h"

void Page::showNextLayer(const Ptr<ObjectLayer>& view)
{
    if (auto* game = GameScene::current())
        game->addObjectLayer(view);
}
