#include "Classes/Manager/SceneManager.h"

#include "Classes/Manager/Animator.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/CreditScene.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/SplashScene.h"
#include "Classes/Scenes/TitleScene.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace {

Ptr<Zelk::Scene> createLayer(SceneManager::SceneType type)
{
    using enum SceneManager::SceneType;
    switch (type) {
    case Title:
        return TitleScene::create();
    case Game:
        return GameScene::create();
    case Clear:
        return ClearScene::create();
    case Credit:
        return CreditScene::create();
    case Splash:
        return SplashScene::create();
    }
    Engine::reportAssertion("error::未定義のシーンです。");
    return nullptr;
}

} // namespace

Ptr<Engine::Scene> SceneManager::scene(SceneType type)
{
    auto layer = createLayer(type);
    if (!layer)
        return nullptr;
    _scene = make<Engine::Scene>();
    _scene->addChild(layer);
    _type = type;
    _layer = layer;
    return _scene;
}

void SceneManager::fadeTo(SceneType type, float seconds, Color color)
{
    if (auto next = scene(type))
        Director::get().fadeToScene(next, seconds, color);
}

void SceneManager::sceneWithClipping(SceneType type, float seconds)
{
    if (!_layer)
        return;
    auto* animator = Animator::getInstance();
    animator->clipping(false, true, seconds, _layer.get());
    _layer->after(seconds + 1, [this, type, seconds, animator] {
        if (auto next = scene(type)) {
            Director::get().replaceScene(next);
            animator->clipping(true, false, seconds, _layer.get());
        }
    });
}

void SceneManager::setGravity(Point gravity, float speed)
{
    if (!_scene)
        return;
    auto& world = _scene->getPhysicsWorld();
    world.setGravity(gravity);
    world.setSpeed(speed);
}
