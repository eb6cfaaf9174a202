/*
 * Reveals three saved values one tap at a time and then lets the panel be closed. show() starts a
 * timer for each value that keeps writing random text; result() stops the next one and puts the
 * saved value in its place, with _step as the shared index. Taps count only from the end of the
 * drum roll until the last value is shown or close() is called. close() wipes the saved counts at
 * once, but isClosed() turns true only after the fade-out.
 */
#include "Classes/Scenes/ResultLayer.h"

#include "Classes/Common/Common.h"
#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/Localized.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/TimeManager.h"
#include "Engine/Particles/ParticleSystem.h"

using namespace Actions;
using Zelk::Common::to_string;

namespace {

// The cases in savedValue and the rolls in show() follow this same order, so a change here must be
// made there too.
constexpr std::array<const char*, 3> VALUES{"timeCount", "touchCount", "hintCount"};
constexpr auto OK = "ok";
constexpr auto SKIP = "skip";

const Localized SKIP_QUESTION{"結果を見ずに先に進みますか？",
                              "Would you like to proceed without\n\nlooking at the results?",
                              "결과를 보지 않고 계속 하시겠습니까?"};

constexpr std::uint8_t DIMMED = 204;
constexpr float ROLL_SECONDS = 0.1f;
/// The drum roll runs this long before the first tap counts.
constexpr float DRUM_ROLL_SECONDS = 5.5f;
/// After the last value, the applause has this long before the panel can be closed.
constexpr float APPLAUSE_SECONDS = 7;
constexpr int STAR_ORDER = 100;

// Starting and stopping a roll must use the same key, so both build it here, as in "roll
// timeCount".
std::string rollKey(const Text* value)
{
    return "roll " + value->getName();
}

// Gives from up to from + below - 1: random(88, 10) runs from 10 to 97 and random(8888, 1000) from
// 1000 to 9887, so the number of digits stays the same.
unsigned random(unsigned below, unsigned from = 0)
{
    return Engine::randomNumber() % below + from;
}

/// The true value behind each roll, in the order of the reveal.
std::string savedValue(int step)
{
    const auto* data = DataManager::getInstance();
    switch (step) {
    case 0:
        return TimeManager::getInstance()->toTime(data->getTime());
    case 1:
        return to_string(data->getTouchCount());
    default:
        return to_string(data->getHintCount());
    }
}

} // namespace

bool ResultLayer::init()
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    const auto root = loadLayout(LAYER_NAME);
    addChild(_root = root.get());
    _root->setOpacity(TRANSPARENT);
    for (std::size_t value = 0; value < VALUES.size(); ++value)
        _values.at(value) = _root->child<Text>(VALUES.at(value));
    _ok = _root->child<Widget>(OK);
    _skip = _root->child<Widget>(SKIP);
    if (!isJapanese())
        localize();
    setWidgetEvent(_skip, [this] { askToSkip(); });
    return true;
}

// The flag is checked again here because it may have changed since onTouchBegan let the touch in.
void ResultLayer::onTouchEnded(const Touch& /*touch*/)
{
    if (_shown && _takingTaps)
        result();
}

void ResultLayer::askToSkip()
{
    FrameLayer::showInDeviceLanguage(FrameLayer::FrameType::YesNo, SKIP_QUESTION, "")->setTouchEvent([this] {
        // The button takes a second to fade before close() runs, and must not raise the question
        // again meanwhile.
        _skip->setTouchEnabled(false);
        _skip->runAction(sequence(fadeOut(1), call([this] { close(); })));
    });
}

void ResultLayer::show()
{
    if (_shown)
        return;
    // The sound starts at one second and taps count from 5.5, which leaves 4.5 seconds of
    // suspense.
    after(1, [] { SoundManager::getInstance()->play(Sound::DRUM_ROLL_START, 0.7f); });
    _shown = true;
    after(DRUM_ROLL_SECONDS, [this] { _takingTaps = true; });
    _root->runAction(fadeIn(1));
    runAction(fadeTo(1, DIMMED));
    // The skip button has waited unseen: a transparent one would still take the clear scene's taps.
    _skip->setVisible(true);

    // The random time runs from 0:10:10 to 8:97:97. Its length never changes, so the text does not
    // jump while it rolls.
    roll(_values[0],
         [] { return to_string(random(9)) + ":" + to_string(random(88, 10)) + ":" + to_string(random(88, 10)); });
    roll(_values[1], [] { return to_string(random(8888, 1000)); });
    roll(_values[2], [] { return to_string(random(88, 10)); });
}

// The timer sits on the text node itself and owns randomText, so the roll goes on until result()
// stops it by its key.
void ResultLayer::roll(Text* value, std::function<std::string()> randomText)
{
    value->schedule(
        rollKey(value), [value, randomText = std::move(randomText)](float) { value->setString(randomText()); },
        ROLL_SECONDS);
}

void ResultLayer::result()
{
    // A call after the third reveal does nothing, since _step has then reached 3.
    if (_step >= static_cast<int>(VALUES.size()))
        return;
    Text* value = _values.at(_step);
    value->unschedule(rollKey(value));
    value->setString(savedValue(_step));
    const Point position = value->getPosition();
    // The stars go half a text width to the left of the value's position. The width is read after
    // setString, so it is that of the true value and not of the last random one.
    showParticle({position.x - value->getContentSize().width * 0.5f, position.y});

    const bool last = _step == static_cast<int>(VALUES.size()) - 1;
    if (last) {
        playEffectAfter(1, Sound::CLAP);
        _takingTaps = false;
        _ok->setVisible(true);
        // The button gets its tap handler only after 7 + 1 = 8 seconds, when it has faded in.
        _ok->runAction(
            sequence(delay(APPLAUSE_SECONDS), fadeIn(1), call([this] { setWidgetEvent(_ok, [this] { close(); }); })));
    }
    // The first reveal already takes the skip button away; the later ones only repeat this.
    _skip->runAction(fadeOut(1));
    _skip->setTouchEnabled(false);
    blockInputAtMost(last ? APPLAUSE_SECONDS : 1);
    playEffect(Sound::DRUM_ROLL_END);
    ++_step;
}

void ResultLayer::showParticle(Point point)
{
    const auto stars = Engine::ParticleSystem::create(Constants::Particle::STAR);
    stars->resetSystem();
    stars->setPosition(point);
    stars->setScale(0.5f);
    addChild(stars, STAR_ORDER);
    after(2, [shown = stars.get()] { shown->removeFromParent(); });
}

void ResultLayer::close()
{
    _takingTaps = false;
    // This must come before the new fades are started, or it would cancel them too and _closed
    // would never be set. It also ends a fade-in that is still running.
    stopAllActions();
    auto* data = DataManager::getInstance();
    data->saveHintCount(0);
    data->saveTime(0);
    data->saveTouchCount(0);
    // Matches the second of fading and the half second of waiting below, up to the moment _closed
    // is set.
    blockInputAtMost(1.5f);
    SoundManager::getInstance()->stopMusic();
    _root->runAction(fadeOut(1));
    runAction(sequence(fadeOut(1), delay(0.5f), call([this] { _closed = true; })));
}
