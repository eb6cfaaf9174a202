/*
 * Wraps one game layer in an engine scene, makes both current, and has the director show the
 * result by a fade or behind a closing circle. Both ways go through `scene`, which swaps the
 * stored scene, type and layer before the director is told, so gravity set afterwards already
 * reaches the new world. Contacts from each world built here come back to this object, which looks
 * up the mini-game that holds the bodies.
 */
#include "Classes/Manager/SceneManager.h"

#include "Classes/Gadgets/GameLayer.h"
#include "Classes/Manager/Animator.h"
#include "Classes/Scenes/ClearScene.h"
#include "Classes/Scenes/CreditScene.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/SplashScene.h"
#include "Classes/Scenes/TitleScene.h"
#include "Engine/Physics/PhysicsBody.h"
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

/// The mini-game host that holds one of the bodies, or null.
GameLayer* hostOf(const Engine::PhysicsContact& contact)
{
    // Body `a` is tried before `b`. From each the search climbs the parents, so a body nested deep
    // inside a mini-game still finds its host; a missing body or one without a node is skipped.
    for (const Engine::PhysicsBody* body : {contact.a, contact.b}) {
        for (Node* node = body ? body->getNode() : nullptr; node; node = node->getParent()) {
            if (auto* host = dynamic_cast<GameLayer*>(node))
                return host;
        }
    }
    return nullptr;
}

} // namespace

Ptr<Engine::Scene> SceneManager::scene(SceneType type)
{
    // The new world comes first, so that a layer that sets the gravity as it starts sets its own.
    auto previous = std::exchange(_scene, make<Engine::Scene>());
    // While the layer is being made, `_scene` is already the new scene, but `_type` and `_layer`
    // still describe the old one.
    auto layer = createLayer(type);
    if (!layer) {
        _scene = std::move(previous);
        return nullptr;
    }
    _scene->addChild(layer);
    _type = type;
    _layer = layer;
    auto contacts = make<Engine::ContactListener>();
    contacts->onContactBegin = [this](Engine::PhysicsContact& contact) { return onContactBegin(contact); };
    contacts->onContactPostSolve = [this](Engine::PhysicsContact& contact) { onContactPostSolve(contact); };
    // The listener belongs to this scene's own world, so each new scene needs another one.
    _scene->getPhysicsWorld().addContactListener(std::move(contacts));
    return _scene;
}

bool SceneManager::onContactBegin(Engine::PhysicsContact& contact)
{
    if (auto* host = hostOf(contact))
        host->onContactBegin(contact);
    return true;
}

void SceneManager::onContactPostSolve(Engine::PhysicsContact& contact)
{
    if (auto* host = hostOf(contact))
        host->onContactSolve(contact);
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
    // The wait runs on the old layer: with `seconds` at 2, the change comes at 3. By the time the
    // circle opens, `scene` has replaced `_layer`, so the second `clipping` gets the new layer.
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
