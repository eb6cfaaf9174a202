/*
 * Measures a drag from where the finger came down, shows its power on the gauge and the arrow, and
 * gives the ball its speed when the finger lifts. Each move works out _power anew, and the lift
 * uses that last value to choose between throwing and cancelling, while the speed itself comes
 * from the lifting point. _thrown makes moves and lifts count for nothing from a throw until
 * cancelThrow or a new gauge clears it. Gauge, arrow and ball may belong to a screen that is gone,
 * so they are checked with isOnScreen before a drag or throw uses them.
 */
#include "Classes/Gadgets/PowerManager.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Physics/PhysicsBody.h"

namespace {

constexpr int ON_TOP = 100;
constexpr float MARGIN = 5;
/// Drags are measured this many times over: larger for the power, a little less for the throw.
constexpr float POWER_SCALE = 6, THROW_SCALE = 5;
/// A throw this strong is slowed to three quarters.
constexpr int STRONG_POWER = 120;
constexpr float STRONG_SLOWDOWN = 0.75f;
constexpr Point THROW_GRAVITY{0, -980};

} // namespace

bool PowerGauge::init()
{
    loadTexture(Constants::ImageFileName::GAUGE);
    setPosition({30, 400});
    // The cover is measured from getContentSize, so this has to follow loadTexture and come before
    // the fixed size is set.
    createBlackLayer();
    setFixedSize({40, 450});
    setScale(0.8f);
    return true;
}

void PowerGauge::createBlackLayer()
{
    const Size size = getContentSize();
    _cover = make<Engine::ColorLayer>(Colors::BLACK);
    _cover->setAnchorPoint({0.5f, 1});
    _cover->setPosition({size.width / 2, size.height - MARGIN});
    _cover->setContentSize({size.width - 2 * MARGIN, size.height - 2 * MARGIN});
    addChild(_cover);
}

// Power 30 leaves the cover at 0.7 of its height; 100 and 130 both leave 0. Only the upper end is
// limited, so power must not be negative.
void PowerGauge::setPower(int power)
{
    // Hung from its top edge, the cover shrinks upwards and the gauge fills from the bottom.
    _cover->setScaleY(static_cast<float>(100 - std::min(power, 100)) * 0.01f);
}

void PowerManager::createPowerGauge(Node* parent)
{
    // Forgets a throw left over from an earlier screen, which would make the new one ignore its
    // drags.
    _thrown = false;
    _gauge = PowerGauge::create();
    parent->addChild(_gauge, ON_TOP);
}

void PowerManager::createArrow(Node* parent)
{
    _arrow = make<ImageView>(Constants::ImageFileName::ARROW);
    _arrow->setPosition({121, 131});
    _arrow->setVisible(false);
    _arrow->setScale(0.5f);
    parent->addChild(_arrow, ON_TOP);
}

void PowerManager::touch(Point location)
{
    _startPoint = location;
    // A tap without a move therefore ends with power 0 and cancels.
    _power = 0;
}

void PowerManager::touchMoved(Point location)
{
    if (_thrown)
        return;
    _currentPoint = location;
    const Point drag = (_startPoint - location) * POWER_SCALE;
    Engine::log("x %f", drag.x);
    Engine::log("y %f", drag.y);
    Engine::log("power %d", _power);
    setPower(drag);
    setArrowRotation();
    if (isOnScreen(_gauge))
        _gauge->setPower(_power);
}

void PowerManager::setPower(Point drag)
{
    // With the cap of 1800 this is 18. A drag of 30 across and 60 down scales to 180 and 360, and
    // 540 / 18 gives power 30. The cap must stay at 100 or more, or the whole-number division
    // gives 0.
    const int divisor = _velocityCap / 100;
    _power = static_cast<int>((std::abs(drag.x) + std::abs(drag.y)) / static_cast<float>(divisor));
}

void PowerManager::setArrowRotation()
{
    if (!isOnScreen(_arrow))
        return;
    // The arrow points against the drag, in whichever quarter the drag lies.
    const Point against = _startPoint - _currentPoint;
    const float degrees = std::atan2(against.y, against.x) * 57.29578f;
    _arrow->setVisible(true);
    // atan2 counts anticlockwise and the rotation clockwise, hence the minus: a drag straight down
    // gives 90 and turns the arrow by -90.
    _arrow->setRotation(-degrees);
    // From 100 on, the arrow keeps the last size it had.
    if (_power <= 99)
        _arrow->setScale(static_cast<float>(_power) * 0.01f);
}

void PowerManager::touchEnded(Point location)
{
    if (_thrown)
        return;
    const Point velocity = (_startPoint - location) * THROW_SCALE;
    // A drag whose two parts add up to 60 points gives exactly 20 and is cancelled; 63 points give
    // 21 and throw.
    if (_power <= LEAST_POWER)
        cancelThrow();
    else
        throwBall(velocity);
}

void PowerManager::throwBall(Point velocity)
{
    beginSharedInputBlock();
    playEffect(Sound::JUMP, 0.5f);
    const auto cap = static_cast<float>(_velocityCap);
    // Each axis is limited by itself, which can bend the direction: 3000, 900 becomes 1800, 900.
    // The slowdown comes after, so a strong throw reaches at most 1350 on an axis, here 1350, 675.
    velocity = {std::clamp(velocity.x, -cap, cap), std::clamp(velocity.y, -cap, cap)};
    if (_power > STRONG_POWER)
        velocity = velocity * STRONG_SLOWDOWN;
    Engine::log("velocity = %f, %f", velocity.x, velocity.y);
    if (isOnScreen(_ball)) {
        if (auto* body = _ball->getPhysicsBody())
            body->setVelocity(velocity);
    }
    SceneManager::getInstance()->setGravity(THROW_GRAVITY, 1);
    _thrown = true;
    ++_throws;
    Engine::log("投球数 %d", _throws);
}

// Serves a drag too weak to throw as well as the end of a real throw: with _thrown cleared, the
// next drag counts again. The throw count stays.
void PowerManager::cancelThrow()
{
    _thrown = false;
    if (isOnScreen(_gauge))
        _gauge->setPower(0);
    if (isOnScreen(_arrow))
        _arrow->setVisible(false);
}

void PowerManager::setBallPosition(Point position)
{
    if (!isOnScreen(_ball))
        return;
    const Size window = windowSize();
    _ball->setPosition({std::clamp(position.x, 0.0f, window.width), std::clamp(position.y, 0.0f, window.height)});
}
