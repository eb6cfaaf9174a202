/*
 * Runs the block-breaking game as a small state machine on top of the physics engine. `init` finds
 * the parts and gives them bodies, the end of the tutorial leads to `setup`, and from then on
 * touches serve the ball or steer the paddle while `update` watches where the ball goes. A lost or
 * crawling ball leads to `reset`; one that leaves at the top leads to `powerUp` or, at the last
 * stage, to `clearAnimation`. `_playing`, `_cleared` and `_ballInPlay` decide which of these may
 * happen.
 */
#include "Classes/Gadgets/FirstGameLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Common/Localized.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

using namespace Actions;
namespace Name = ObjectConstants::ObjectName;

// An outline 183 wide and 111 high. The last point repeats the first because an edge chain does
// not close itself.
const std::vector<Point> FirstGameLayer::CHALK_ERASER_1{
    {-91.5f, -35.5f}, {-91.5f, 35.5f}, {0, 55.5f}, {91.5f, 35.5f}, {91.5f, -35.5f}, {0, -55.5f}, {-91.5f, -35.5f}};
const std::vector<Point> FirstGameLayer::CHALK_ERASER_3{{-91.5f, -120}, {-170, 0},     {-91.5f, 35.5f}, {91.5f, 35.5f},
                                                        {170, 0},       {91.5f, -120}, {-91.5f, -120}};

namespace {

// A restitution above 1 gives back more speed than came in, which is why each body also gets
// `SPEED_LIMIT`.
constexpr Engine::PhysicsMaterial MATERIAL{.restitution = 1.2f, .friction = 5};
constexpr float SPEED_LIMIT = 300;
constexpr Point SERVE_SPOT{320, 150};
constexpr float PADDLE_Y = 50;
/// Above this the ball has left the view through the top; below 0 through the bottom.
constexpr float TOP_EXIT = 780;
/// A ball slower than this on both axes for longer than a second is put back.
constexpr float CRAWL_SPEED = 50, CRAWL_SECONDS = 1;
constexpr int LAST_STAGE = 2;

bool involves(const Engine::PhysicsContact& contact, int category)
{
    // A contact may name the pair in either order, so both sides are tested.
    return contact.a->getCategoryBitmask() == category || contact.b->getCategoryBitmask() == category;
}

} // namespace

bool FirstGameLayer::init()
{
    if (!initGame(
            {.layout = LAYER_NAME, .music = Sound::BGM_MINI_GAME_1, .cleared = BLOCK_GAME_CLEARED, .pageCount = 2}))
        return false;
    SceneManager::getInstance()->setGravity({0, 0}, 2);

    _paddle = part(Name::ME);
    _enemy = part(Name::ENEMY_);
    _ball = part(Name::BALL);
    _angry = _enemy->child(Name::ANGRY);
    _message = part<Text>(Name::MESSAGE);

    // The ball's mask 11 is 1 + 2 + 8: paddle, enemy and blocks. The others carry 4, the ball
    // alone, so they do not act on one another.
    setupObejct(_enemy, Category::ENEMY, Collision::Enemy, Contact::Enemy);
    setupObejct(_paddle, Category::ME, Collision::Me, Contact::Me);
    setupObejct(_ball, Category::BALL, Collision::Ball, Contact::Ball);
    for (const int block : {1, 2})
        setupObejct(part(Name::BLOCK + Zelk::Common::to_string(block)), Category::BLOCK, Collision::Block,
                    Contact::Block);

    if (!isJapanese())
        localize();
    setupButtons();
    // Updates start here but return at once until `setup` sets `_playing`.
    scheduleUpdate();
    return true;
}

// The shape depends on `_enemyStage` as well as on the category. At stage 0, when `init` calls
// this, paddle and enemy get the first outline and the ball a circle. Later calls come from
// `powerUp`, where stage 1 means a circle and stage 2 the wider outline. Blocks are tested first
// and stay boxes; a paddle or ball set up after stage 0 would get the enemy's shape.
void FirstGameLayer::setupObejct(Node* node, int category, int collision, int contact)
{
    const Size size = node->getContentSize();
    Ptr<Engine::PhysicsBody> body;
    // In the order the shapes are chosen, though two of the branches make the same circle.
    if (category == Category::BLOCK)
        body = Engine::PhysicsBody::createBox(size, MATERIAL);
    else if (_enemyStage == 1)
        // NOLINTNEXTLINE(bugprone-branch-clone)
        body = Engine::PhysicsBody::createCircle(size.height / 2, MATERIAL);
    else if (_enemyStage == 2)
        body = Engine::PhysicsBody::createEdgeChain(CHALK_ERASER_3, MATERIAL, 1);
    else if (category == Category::ME || category == Category::ENEMY)
        body = Engine::PhysicsBody::createEdgeChain(CHALK_ERASER_1, MATERIAL, 1);
    else
        body = Engine::PhysicsBody::createCircle(size.height / 2, MATERIAL);
    body->setVelocityLimit(SPEED_LIMIT);
    giveBody(node, body, category == Category::BALL, category, collision, contact);
}

void FirstGameLayer::localize()
{
    namespace Message = MessageConstants::FrameLayer;
    localizePages({Message::EN_GAME_1_1, Message::EN_GAME_1_2}, Constants::ImageFileName::GAME_TITLE_EN_1);
    _message->setFontName("");
    _message->setString(MESSAGE_EN);
}

void FirstGameLayer::startAnimation()
{
    after(0.6f, [this] { showFirstPage(); });
}

void FirstGameLayer::finishTutorial()
{
    runAction(fadeOut(0.5f));
    _frame->runAction(fadeOut(1));
    blockInputAtMost(2);
    _black->setTouchEnabled(false);
    _black->setLocalZOrder(100);
    _black->runAction(sequence(fadeIn(1), delay(0.5f), fadeOut(1)));
    // One second is when the black cover has just become opaque, so the board is put in place
    // unseen.
    after(1, [this] { setup(); });
}

void FirstGameLayer::setup()
{
    _slowBallTime = 0;
    _scoreDisplay->setVisible(true);
    reset();
    scheduleUpdate();
    SceneManager::getInstance()->setGravity({0, 0}, 1);
    after(0.5f, [] { endSharedInputBlock(); });
    _playing = true;
    _cleared = false;
}

// Puts the ball back for a new serve. `_enemyStage` is left alone, so a lost ball costs no
// progress.
void FirstGameLayer::reset()
{
    _ball->setPosition(SERVE_SPOT);
    _ball->getPhysicsBody()->setVelocity({0, 0});
    _paddle->setPositionX(SERVE_SPOT.x);
    _ballInPlay = false;
    // The blinking never ends by itself, and `shoot` may have left a fade, so old actions must go
    // before a new loop starts.
    _message->stopAllActions();
    _message->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
    _slowBallTime = 0;
}

bool FirstGameLayer::steers(Point location) const
{
    // The band is 200 to each side of the centre at 320, edges excluded.
    return _playing && !_cleared && _ballInPlay && location.y < 400 && location.x > 120 && location.x < 520;
}

void FirstGameLayer::touch(Point location)
{
    // While the ball waits, a tap anywhere serves it and does not move the paddle.
    if (_playing && !_cleared && !_ballInPlay)
        shoot();
    else if (steers(location))
        _paddle->runAction(moveTo(0.1f, {location.x, PADDLE_Y}));
}

void FirstGameLayer::touchMoved(Point location)
{
    if (steers(location))
        _paddle->setPosition({location.x, PADDLE_Y});
}

void FirstGameLayer::shoot()
{
    // The swing takes 0.5 + 0.2 seconds and `_ballInPlay` turns true only at its end. Without this
    // block a second tap in between would start another serve.
    blockInputAtMost(0.7f);
    _message->stopAllActions();
    _message->runAction(fadeOut(0.5f));
    _paddle->runAction(sequence(moveBy(0.5f, {0, -50}), moveBy(0.2f, {0, 50}), call([this] {
                                    const float across = Engine::randomNumber() % 2 ? 100 : -100;
                                    _ball->getPhysicsBody()->setVelocity({across, 300});
                                    _ballInPlay = true;
                                    move();
                                })));
}

void FirstGameLayer::update(float seconds)
{
    if (!_playing)
        return;
    const Point place = _ball->getPosition();
    // `reset` clears `_ballInPlay`, so the checks below are skipped for the rest of this frame.
    if (place.y < 0 && _ballInPlay)
        reset();
    if (place.y > TOP_EXIT && _ballInPlay)
        _enemyStage == LAST_STAGE ? clearAnimation() : powerUp();
    const Point velocity = _ball->getPhysicsBody()->getVelocity();
    // Both axes must be slow: (40, 10) adds to the time, while (60, 0) sets it back to zero.
    if (_ballInPlay && std::abs(velocity.x) < CRAWL_SPEED && std::abs(velocity.y) < CRAWL_SPEED) {
        _slowBallTime += seconds;
        if (_slowBallTime > CRAWL_SECONDS)
            reset();
    } else {
        _slowBallTime = 0;
    }
}

void FirstGameLayer::move()
{
    // The enemy is busy through both the wait and the slide, so contacts during that time start no
    // second move.
    if (_enemy->hasRunningActions())
        return;
    _enemy->runAction(sequence(delay(0.5f), call([this] {
                                   // The side is read after the wait, so the enemy heads for where
                                   // the ball is then: a ball at 400 sends it to 440, one at 300
                                   // to 200.
                                   const float x = _ball->getPosition().x > 320 ? 440 : 200;
                                   _enemy->runAction(moveTo(0.5f, {x, _enemy->getPosition().y}));
                               })));
}

void FirstGameLayer::powerUp()
{
    // The ball flies on unwatched until it is put back.
    _ballInPlay = false;
    // Outlasts the change at 2.6 seconds; with `_ballInPlay` false, a tap before that would serve
    // the ball.
    blockInputAtMost(3);
    after(0.5f, [this] { _angry->setVisible(true); });
    _black->runAction(sequence(delay(2), fadeIn(0.5f), delay(0.5f), fadeOut(0.5f)));
    // The cover is opaque from 2.5 to 3 seconds, which hides the swap.
    after(2.6f, [this] {
        _angry->setVisible(false);
        // Must come first: the new stage names the child to show and picks the shape of its body.
        ++_enemyStage;
        auto* grown = _enemy->child(Zelk::Common::to_string(_enemyStage));
        grown->setVisible(true);
        setupObejct(grown, Category::ENEMY, Collision::Enemy, Contact::Enemy);
        reset();
    });
}

void FirstGameLayer::clearAnimation()
{
    _cleared = true;
    blockInputAtMost(12.5f);
    // `_ballInPlay` stays true with the ball above the exit, so a further update would start this
    // ending again.
    unscheduleUpdate();
    playEffectAfter(2, Sound::CLAP);
    _clear->runAction(sequence(delay(2), fadeIn(2), delay(4), call([this] { close(); })));
}

void FirstGameLayer::onContactBegin(Engine::PhysicsContact& contact)
{
    if (involves(contact, Category::ME))
        move();
}

void FirstGameLayer::onContactPostSolve(Engine::PhysicsContact& contact)
{
    move();
    auto* body = _ball->getPhysicsBody();
    const Point velocity = body->getVelocity();
    // Off a block the ball climbs or drops as fast as it crosses.
    if (involves(contact, Category::BLOCK)) {
        // The new vertical speed is 1.2 times the horizontal one: (100, -200) becomes (100, -120).
        const double k = velocity.y < 0 ? -1.2 : 1.2;
        body->setVelocity({velocity.x, static_cast<float>(velocity.x * k)});
    }
    if (involves(contact, Category::ME))
        body->setVelocity({velocity.x, 300});
    // The downward speed asked for grows with the stage: 300, 600, then 900.
    if (involves(contact, Category::ENEMY))
        body->setVelocity({velocity.x, -300.0f * static_cast<float>(_enemyStage + 1)});
}
