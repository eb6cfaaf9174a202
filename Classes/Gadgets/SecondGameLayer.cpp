/*
 * Runs the jumping game: the boy is launched through a stage, the player steers him left and right
 * into pieces, and he comes back down to the ground. jump first lifts him off the ground stage,
 * then calls itself for the launch in the sky; update notices when he has dropped out below, and
 * fall brings him back, where score and landing place decide between the clear, another jump and a
 * hit on the ground. _playing opens the steering once the tutorial is over, and _busy shuts it
 * during set scenes. The delays are matched to the fades of the black cover, so a change to one
 * means checking the others.
 */
#include "Classes/Gadgets/SecondGameLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Common/Localized.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"

using namespace Actions;
namespace Name = ObjectConstants::ObjectName;

namespace {

constexpr Engine::PhysicsMaterial MATERIAL{.restitution = 0.1f, .friction = 10};
constexpr int STAGE_COUNT = 4;
constexpr float HIGH_ABOVE = 1236;
constexpr float STEERING_SPEED = 180;
constexpr float LEFT_EDGE = 40, RIGHT_EDGE = 600;
/// Landing strictly between these, he lands on the trampoline.
constexpr float TRAMPOLINE_LEFT = 200, TRAMPOLINE_RIGHT = 440;
// Lies below the launch height of -220 used in jump, so the launch itself does not count as a
// fall.
constexpr float FALLEN_OUT = -300;
constexpr Point GRAVITY{0, -980};

enum Steering { NONE, LEFT, RIGHT };

} // namespace

bool SecondGameLayer::init()
{
    if (!initGame(
            {.layout = LAYER_NAME, .music = Sound::BGM_MINI_GAME_2, .cleared = JUMP_GAME_CLEARED, .pageCount = 4}))
        return false;
    // No gravity yet: until the first launch the boy is moved by actions alone.
    SceneManager::getInstance()->setGravity({0, 0}, 0);

    // Names 1 to 4 land at indices 0 to 3; index 0 is the ground and the others are the sky.
    for (int stage = 1; stage <= STAGE_COUNT; ++stage)
        _stages.push_back(part(Zelk::Common::to_string(stage)));
    _boy = part(Name::ME);
    _bear = part(Name::BEAR);
    _groundObject = _stages[0]->child(Name::OBJ);
    _flyer = _stages[2]->child("1");
    _flyer->runAction(repeatForever(sequence(delay(0.1f), moveTo(5, {740, 600}), call([this] {
                                                 _flyer->setPosition({-100, 500});
                                             }))));

    if (!isJapanese())
        localize();
    for (int item = 1; item <= PIECE_COUNT; ++item)
        _scattered.push_back(part(Name::ITEM + Zelk::Common::to_string(item)));
    scheduleUpdate();
    // Kept apart from update, so that unscheduleUpdate stops the watch for a fall but not the
    // steering and the edge limits.
    schedule("update2", [this](float seconds) { update2(seconds); });
    setupButtons();
    setupObejct(_boy, Category::ME, Collision::ME, Contact::ME);
    return true;
}

void SecondGameLayer::setupObejct(Node* widget, int category, int collision, int contact)
{
    // Only the boy's category makes a dynamic body; the pieces stay where the layout or their
    // actions put them.
    giveBody(widget, Engine::PhysicsBody::createBox(widget->getContentSize(), MATERIAL), category == Category::ME,
             category, collision, contact);
}

void SecondGameLayer::localize()
{
    namespace Message = MessageConstants::FrameLayer;
    localizePages({Message::EN_GAME_2_1, Message::EN_GAME_2_2, Message::EN_GAME_2_3, Message::EN_GAME_2_4},
                  Constants::ImageFileName::GAME_TITLE_EN_2);
}

void SecondGameLayer::startAnimation()
{
    blockInputAtLeast(5);
    after(1, [this] {
        _bear->runAction(sequence(moveBy(1, {-300, 0}), delay(1), moveBy(1, {-600, 0})));
        playEffectAfter(1.2f, Sound::CAR, 0.7f);
        // Counted from inside the one-second delay, this sounds at 3.2 seconds, just when the
        // pieces scatter below.
        playEffectAfter(2.2f, Sound::COLLISION, 1.0f);
    });
    after(3.2f, [this] {
        // One target for each scattered piece, so PIECE_COUNT may not go above the five entries
        // here.
        const Point away[]{{-100, 100}, {-100, 600}, {320, HIGH_ABOVE}, {740, 600}, {740, 100}};
        for (std::size_t i = 0; i < _scattered.size(); ++i) {
            _scattered[i]->setVisible(true);
            _scattered[i]->runAction(spawn(moveTo(1.5f, away[i]), rotateTo(1.5f, 720)));
        }
        _boy->runAction(spawn(moveTo(2, {320, HIGH_ABOVE}), rotateTo(2, 720)));
    });
    // The cover is dark from 5.5 to 6 seconds. The scene is changed at 6, as it begins to lift,
    // and the first page follows at 6.5, when it is gone.
    after(5, [this] { _black->runAction(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.5f))); });
    after(6, [this] {
        _boy->setPosition({320, 190});
        _boy->child(Name::FACE)->setVisible(true);
        _groundObject->setVisible(true);
        _scoreDisplay->setVisible(true);
    });
    after(6.5f, [this] { showFirstPage(); });
}

void SecondGameLayer::finishTutorial()
{
    runAction(fadeOut(0.5f));
    _frame->runAction(fadeOut(1));
    blockInputAtMost(3);
    _black->setTouchEnabled(false);
    _black->setLocalZOrder(100);
    // The cover's steps add up to three seconds, as long as the input block above. setup runs at
    // 1.2, while the cover is dark.
    _black->runAction(sequence(fadeIn(1), delay(0.5f), fadeOut(1), delay(0.5f), call([this] { jump(); })));
    after(1.2f, [this] { setup(); });
    _score = 0;
}

void SecondGameLayer::setup()
{
    // Ended in MiniGameLayer::close; the two calls have to stay paired.
    beginSharedInputBlock();
    _playing = true;
    _title->setVisible(false);
}

void SecondGameLayer::jump()
{
    if (isOnGround()) {
        SceneManager::getInstance()->setGravity({0, 0}, 0.6f);
        _boy->stopAllActions();
        _boy->setRotation(0);
        _boy->runAction(moveTo(1.5f, {_boy->getPosition().x, HIGH_ABOVE}));
        playEffect(Sound::JUMP, 1.0f);
        _black->runAction(
            sequence(delay(1.5f), call([] { blockInputAtMost(1); }), fadeIn(0.5f), delay(0.5f), fadeOut(0.5f)));
        // The cover is dark from 2 to 2.5 seconds, so the stages are exchanged unseen.
        after(2, [this] {
            _stages[0]->setVisible(false);
            Node* next = getNextLayer();
            next->setVisible(true);
            for (const char* holder : {"1", "2"}) {
                // A collected piece has removed itself from its holder, so finding none is normal
                // when a stage is shown again.
                Node* piece = nullptr;
                if (Node* found = next->findChild(holder))
                    piece = found->findChild(Name::OBJ);
                if (piece)
                    setupObejct(piece, Category::ENEMY, Collision::ENEMY, Contact::ENEMY);
            }
            jump();
        });
        return;
    }
    // In the sky: launched from below the view, after a moment to see the stage.
    _boy->setOpacity(TRANSPARENT);
    // From here a speed of 1300 against a gravity of 980 lifts him by about 1300² / (2 × 980) =
    // 862, to a height near 642, before he drops past FALLEN_OUT.
    _boy->setPositionY(-220);
    _boy->runAction(repeatForever(rotateBy(2, 360)));
    after(1.5f, [this] {
        SceneManager::getInstance()->setGravity(GRAVITY, 0.8f);
        _boy->getPhysicsBody()->setVelocity({0, 1300});
        _boy->runAction(fadeIn(0.2f));
        // Takes up the watch that fall stopped; without it his next drop would go unnoticed.
        scheduleUpdate(0, 2);
    });
}

// A boy who is falling goes to the ground stage. Otherwise the score chooses: 0 and 1 give index
// 1, 2 gives index 2, and 3 or more gives index 3.
Node* SecondGameLayer::getNextLayer() const
{
    if (_boy->getPhysicsBody()->getVelocity().y < -1)
        return _stages[0];
    if (_score > 2)
        return _stages[3];
    if (_score > 1)
        return _stages[2];
    return _stages[1];
}

void SecondGameLayer::update(float /*seconds*/)
{
    if (_boy->getPosition().y < FALLEN_OUT)
        fall();
}

void SecondGameLayer::fall()
{
    // Has to stop at once: he stays below the limit for another 1.5 seconds, and each update in
    // that time would start a new fall.
    unscheduleUpdate();
    SceneManager::getInstance()->setGravity({0, 0}, 0.6f);
    _boy->getPhysicsBody()->setVelocity({0, 0});
    blockInputAtMost(2);
    _black->runAction(sequence(delay(0.5f), fadeIn(0.5f), delay(0.5f), fadeOut(0.5f)));
    after(1.5f, [this] {
        for (Node* stage : _stages)
            stage->setVisible(false);
        _stages[0]->setVisible(true);
        _boy->setPositionY(HIGH_ABOVE);
    });
    after(2, [this] {
        // Brings him from 1236 down to 136.
        _boy->runAction(sequence(moveBy(2, {0, -1100}), call([this] {
                                     const float x = _boy->getPosition().x;
                                     // The full score is asked first, so the clear comes wherever
                                     // he lands. At exactly 200 or 440 he misses the trampoline.
                                     if (_score == PIECE_COUNT)
                                         clearAnimation();
                                     else if (x > TRAMPOLINE_LEFT && x < TRAMPOLINE_RIGHT)
                                         jump();
                                     else
                                         hitGround();
                                 })));
    });
}

void SecondGameLayer::hitGround()
{
    blockInputAtMost(2);
    _busy = true;
    _steering = NONE;
    _boy->stopAllActions();
    // He is faded out at 0.7 seconds, back at the start by 0.9, when he is also set upright, and
    // visible again at 1.4. The jump at 1.7 must not come earlier, since it stops his actions.
    _boy->runAction(sequence(moveBy(0.2f, {0, -50}), call([this] {
                                 showParticle(_boy->getPosition());
                                 _boy->runAction(sequence(fadeOut(0.5f), moveTo(0.2f, {320, 190}), fadeIn(0.5f)));
                             })));
    after(0.9f, [this] { _boy->setRotation(0); });
    after(1.7f, [this] {
        jump();
        _busy = false;
    });
}

bool SecondGameLayer::onTouchBegan(const Touch& touch)
{
    steer(touch.location);
    // Claims the touch, so that its end reaches onTouchEnded and stops the steering.
    return true;
}

void SecondGameLayer::onTouchEnded(const Touch& /*touch*/)
{
    if (_playing && !_busy)
        _steering = NONE;
}

void SecondGameLayer::steer(Point location)
{
    if (_playing && !_busy)
        _steering = location.x < windowSize().width / 2 ? LEFT : RIGHT;
}

void SecondGameLayer::update2(float seconds)
{
    // Scaled by the frame's time, so his speed does not depend on the frame rate: a sixtieth of a
    // second moves him 3 points.
    if (_steering != NONE && !_busy)
        _boy->setPositionX(_boy->getPosition().x + STEERING_SPEED * seconds * (_steering == LEFT ? -1.0f : 1.0f));
    const float x = _boy->getPosition().x;
    if ((x < LEFT_EDGE || x > RIGHT_EDGE) && !_busy)
        _boy->setPositionX(x <= LEFT_EDGE ? LEFT_EDGE : RIGHT_EDGE);
}

void SecondGameLayer::onContactBegin(Engine::PhysicsContact& contact)
{
    if (isOnGround())
        return;
    // The two bodies come in no fixed order, so the piece is told by its node's name; if a is not
    // one, b is taken.
    Engine::PhysicsBody* piece =
        contact.a->getNode() && contact.a->getNode()->getName() == Name::OBJ ? contact.a : contact.b;
    Node* node = piece->getNode();
    if (!node)
        return;
    node->stopAllActions();
    // With no category left, the piece causes no further contacts during its half-second fade and
    // is counted once.
    piece->setCategoryBitmask(0);
    node->runAction(sequence(fadeOut(0.5f), removeSelf()));
    playEffect(Sound::ITEM_GET2, 1.0f);
    ++_score;
    _scoreDisplay->child<Text>(Name::LABEL)->setString(Zelk::Common::to_string<float>(_score));
}

void SecondGameLayer::clearAnimation()
{
    _busy = true;
    _steering = NONE;
    _groundObject->setVisible(false);
    _boy->stopAllActions();
    _boy->setRotation(0);
    unscheduleUpdate();
    _boy->child(Name::FACE)->runAction(fadeOut(1));
    // Outlasts the seven seconds of the sequence below, so no tap comes in before close.
    blockInputAtLeast(9.5f);
    playEffect(Sound::CLAP, 1.0f);
    _clear->runAction(sequence(delay(1), fadeIn(2), delay(4), call([this] { close(); })));
}

void SecondGameLayer::collision()
{
    blockInputAtMost(2);
    playEffect(Sound::COLLISION, 0.7f);
    showParticle({_boy->getPosition().x + 100, 80});
}
