#include "Classes/Manager/GameManager.h"

#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/TutorialLayer.h"

namespace {

// Both are invisible; the colours only tell the two kinds apart in a debugger.
constexpr Color SHARED_BLOCK{100, 0, 0, 0};
constexpr Color STANDALONE_BLOCK{0, 0, 100, 0};

Ptr<Node> addBlock(Color color)
{
    auto block = BaseLayer::create(color);
    block->setContentSize({2000, 2000});
    block->setPositionX(-500);
    block->setGlobalZOrder(GameManager::BLOCK_ORDER);
    if (auto* layer = currentSceneLayer())
        layer->addChild(block, GameManager::BLOCK_ORDER);
    return block;
}

} // namespace

void GameManager::beginIgnoringInteractionEvents()
{
    // A block is up until it is ended or its scene has gone, also while that scene fades out behind a new one.
    if (!_sharedBlock || !_sharedBlock->getParent())
        _sharedBlock = addBlock(SHARED_BLOCK);
}

void GameManager::beginIgnoringInteractionEvents(float seconds)
{
    beginIgnoringInteractionEvents();
    afterOnScene(seconds, [this] { endIgnoringInteractionEvents(); });
}

void GameManager::endIgnoringInteractionEvents()
{
    if (const auto block = std::exchange(_sharedBlock, nullptr))
        block->removeFromParent();
}

void GameManager::createTouchBlockLayer(float seconds)
{
    afterOnScene(seconds, [block = addBlock(STANDALONE_BLOCK)] { block->removeFromParent(); });
}

void GameManager::setGameSceneTouchEnabled(bool enabled)
{
    if (auto* game = GameScene::current())
        game->setTouchBlockEnabled(enabled);
}

void GameManager::showTutorialLayer()
{
    currentSceneLayer()->addChild(TutorialLayer::create());
}
