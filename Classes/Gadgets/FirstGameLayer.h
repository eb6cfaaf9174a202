#pragma once

#include "Classes/Gadgets/MiniGameLayer.h"

/// Block breaking: a blackboard eraser bats a ball past the chalk erasers at the top. Each time the ball flies out at
/// the top the erasers grow angrier and larger; the third time clears the game.
class FirstGameLayer final : public Creatable<FirstGameLayer, MiniGameLayer> {
public:
    static constexpr auto LAYER_NAME = "FirstGameLayer.csb";
    static constexpr auto MESSAGE_EN = "Hit by tapping!";
    static const std::vector<Point> CHALK_ERASER_1;
    static const std::vector<Point> CHALK_ERASER_3;

    /// The body categories, which are also the masks that the bodies are given.
    struct Category {
        static constexpr int ME = 1, ENEMY = 2, BALL = 4, BLOCK = 8;
    };
    struct Collision {
        static constexpr int Me = 4, Enemy = 4, Block = 4, Ball = 11;
    };
    using Contact = Collision;

    bool init() override;
    void update(float seconds) override;

    void touch(Point location) override;
    void touchMoved(Point location) override;

    void onContactBegin(Engine::PhysicsContact& contact) override;
    void onContactPostSolve(Engine::PhysicsContact& contact) override;

    void collision() { }                   // Kept for callers: does nothing here.
    bool isClear() const { return false; } // Kept for callers: nothing calls it here.

private:
    void setupObejct(Node* node, int category, int collision, int contact);
    void localize();
    void startAnimation() override;
    void finishTutorial() override;
    void setup();
    void reset();
    void shoot();
    void move();
    void powerUp();
    void clearAnimation();
    /// Whether the finger is in the band where the paddle follows it, while the ball is in play.
    bool steers(Point location) const;

    float _slowBallTime = 0;
    int _enemyStage = 0;
    bool _playing = false;
    bool _cleared = false;
    bool _ballInPlay = false;
    Node* _paddle = nullptr;
    Node* _enemy = nullptr;
    Node* _ball = nullptr;
    Node* _angry = nullptr;
    Text* _message = nullptr;
};
