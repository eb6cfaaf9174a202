#pragma once

#include "Classes/Objects/ObjectLayer.h"

class MiniGameLayer;
namespace Engine {
struct PhysicsContact;
} // namespace Engine

/// The close-up that hosts a mini-game of the phone: the jumping game, or for any other number block breaking.
/// It passes the game scene's touches on, and the contacts that the scene hands it (`SceneManager::onContactBegin`),
/// and gives the room its music back.
class GameLayer final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GameLayer.csb";
    // The games' numbers are their rows in the app shop, counted from 1.
    static constexpr ItemType BLOCK_GAME{1}, JUMPING_GAME{2};

    static Ptr<GameLayer> createWithItemType(ItemType number);
    bool initWithItemType(ItemType number);

    void touch(Point location) override;
    void touchMoved(Point location) override;
    void touchEnded(Point location) override;
    void loadLayer() override { }
    void close(const Callback& callback) override;

    void onContactBegin(Engine::PhysicsContact& contact);
    void onContactSolve(Engine::PhysicsContact& contact);
    void stopGame() { } // Kept for callers: does nothing here.

    MiniGameLayer* getGame() const { return _game.get(); }

private:
    Ptr<MiniGameLayer> _game;
};
