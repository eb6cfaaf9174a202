/*
 * Registers the mini games: `GameLayer`, opened as a view for a given item, and a practice layer
 * for the throw gauge. The practice layer gives its ball to the `PowerManager` singleton and
 * forwards touches to it. Its per-frame `update` then watches a thrown ball and puts it back for
 * the next throw.
 */
#include "Tools/Stage/Screens/Screens.h"

#include "Classes/Gadgets/GameLayer.h"
#include "Classes/Gadgets/PowerManager.h"
#include "Engine/Physics/PhysicsBody.h"

namespace {

/// Where the throw gauge is tried out: a snowball to drag back and let fly. Nothing in the game has one.
class ThrowPractice final : public Creatable<ThrowPractice, BaseLayer> {
public:
    static constexpr Point BALL_SPOT{320, 420};

    bool init() override
    {
        if (!BaseLayer::init(Color{20, 28, 68, 235}))
            return false;
        auto* power = PowerManager::getInstance();
        power->createPowerGauge(this);
        power->createArrow(this);
        const auto ball = make<ImageView>("snowball.png");
        ball->setPosition(BALL_SPOT);
        // Half the picture's height is the radius, so a picture 60 high gives a circle of radius
        // 30.
        const auto body = Engine::PhysicsBody::createCircle(ball->getContentSize().height / 2);
        body->setRotationEnable(false);
        body->setMass(1);
        ball->setPhysicsBody(body);
        addChild(ball);
        // `_ball` must be set before `scheduleUpdate`, since `update` reads it without a null
        // check once a throw is under way.
        _ball = ball.get();
        power->setBall(_ball);
        SceneManager::getInstance()->setGravity({0, 0}, 1);
        scheduleUpdate();
        return true;
    }

    bool onTouchBegan(const Touch& touch) override
    {
        PowerManager::getInstance()->touch(touch.location);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { PowerManager::getInstance()->touchMoved(touch.location); }
    void onTouchEnded(const Touch& touch) override { PowerManager::getInstance()->touchEnded(touch.location); }

    /// A throw has played out when the ball has left the window or a little time has passed.
    void update(float seconds) override
    {
        auto* power = PowerManager::getInstance();
        // Zeroing the time while no throw is under way makes each flight count from its own start.
        if (!power->isThrown()) {
            _flight = 0;
            return;
        }
        _flight += seconds;
        const Point place = _ball->getPosition();
        // There is no upper limit on y, so a ball thrown straight up comes back only after 2.5
        // seconds.
        if (_flight < 2.5f && place.y > -50 && place.x > -50 && place.x < windowSize().width + 50)
            return;
        SceneManager::getInstance()->setGravity({0, 0}, 1);
        // Without this the ball would keep its speed and drift off from the spot it is put back
        // on.
        _ball->getPhysicsBody()->setVelocity({0, 0});
        power->setBallPosition(BALL_SPOT);
        power->cancelThrow();
        endSharedInputBlock();
    }

private:
    Node* _ball = nullptr;
    float _flight = 0;
};

} // namespace

void Screens::addMiniGames(Table& table)
{
    // The number is cast to an item type as it stands, and 0 has no fallback here.
    table["GameLayer"] = {
        .show = [](int number) { Page::showNextLayer(GameLayer::createWithItemType(static_cast<ItemType>(number))); },
        .isView = true};
    table["PowerManager"] = {[](int) { currentSceneLayer()->addChild(ThrowPractice::create()); }};
}
