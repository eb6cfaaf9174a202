#pragma once

#include "Classes/Common/Singleton.h"

/// A vertical gauge whose black cover shrinks towards its top as the power grows.
class PowerGauge final : public Creatable<PowerGauge, ImageView> {
public:
    bool init() override;
    /// The cover, inside a margin of the picture's own size.
    void createBlackLayer();
    /// 0 covers the whole gauge; 100 and above uncovers it.
    void setPower(int power);

private:
    Ptr<Engine::ColorLayer> _cover;
};

/// Turns a drag into a throw: an arrow points against the drag, the gauge fills with its length, and lifting the
/// finger throws the ball the other way. The screen that uses it gives it the ball, and ends each throw's input block
/// with `cancelThrow` once the throw has played out.
class PowerManager final : public Singleton<PowerManager> {
public:
    /// The highest speed of a throw along each axis.
    static constexpr int VELOCITY_CAP = 1800;
    /// A drag needs more power than this to throw.
    static constexpr int LEAST_POWER = 20;

    void createPowerGauge(Node* parent);
    void createArrow(Node* parent);
    void setBall(Node* ball) { _ball = ball; }

    void touch(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);

    void setPower(Point drag);
    void setArrowRotation();
    void throwBall(Point velocity);
    void cancelThrow();
    /// Keeps the ball inside the window.
    void setBallPosition(Point position);

    int getPower() const { return _power; }
    bool isThrown() const { return _thrown; }
    int getThrowCount() const { return _throws; }

private:
    /// Whether the node is still on a screen that runs; the manager outlives every screen.
    static bool isOnScreen(const Ptr<Node>& node) { return node && node->isRunning(); }

    Ptr<Node> _ball;
    Point _startPoint;
    Point _currentPoint;
    int _power = 0;
    int _velocityCap = VELOCITY_CAP;
    int _throws = 0;
    bool _thrown = false;
    Ptr<PowerGauge> _gauge;
    Ptr<ImageView> _arrow;
};
