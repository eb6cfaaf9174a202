#pragma once

#include "Classes/Gadgets/MiniGameLayer.h"

/// Jumping: a bear has scattered a boy's five pieces of stationery over the sky. He bounces on a trampoline into one
/// of three sky stages, chosen by how many pieces he has, and the player steers him left and right to touch them.
class SecondGameLayer final : public Creatable<SecondGameLayer, MiniGameLayer> {
public:
    static constexpr auto LAYER_NAME = "SecondGameLayer.csb";

    struct Category {
        static constexpr int ME = 1, ENEMY = 2, FLOOR = 4;
    };
    struct Collision {
        static constexpr int ME = 0, ENEMY = 0, FLOOR = 2;
    };
    struct Contact {
        static constexpr int ME = 2, ENEMY = 5, FLOOR = 2;
    };
    /// All five pieces.
    static constexpr int PIECE_COUNT = 5;

    bool init() override;
    void update(float seconds) override;
    void update2(float seconds);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { steer(touch.location); }
    void onTouchEnded(const Touch& touch) override;

    void onContactBegin(Engine::PhysicsContact& contact) override;

    /// A block and a star burst beside the boy.
    void collision(); // Kept for callers: nothing calls it here.

private:
    void setupObejct(Node* widget, int category, int collision, int contact);
    void localize();
    void startAnimation() override;
    void finishTutorial() override;
    void setup();
    void jump();
    Node* getNextLayer() const;
    void fall();
    void hitGround();
    void clearAnimation();
    void steer(Point location);
    bool isOnGround() const { return _stages.front()->isVisible(); }

    float _score = -1;
    bool _playing = false;
    bool _busy = false;
    Node* _boy = nullptr;
    Node* _bear = nullptr;
    Node* _groundObject = nullptr;
    Node* _flyer = nullptr;
    std::vector<Node*> _stages;
    std::vector<Node*> _scattered;
    /// 0 none, 1 left, 2 right.
    int _steering = 0;
};
