/*
 * Fades the in-game menu over the running scene and wires each button to a manager or an outside
 * page. Setup ends in one of two ways: when the clue is due the marks start to blink, otherwise an
 * ad is offered 0.2 seconds later. The layer's tag carries state from init to the destructor,
 * which brings the ad panel back only while the tag is set. Both ways out, close and
 * leaveForTitle, start a fade or scene change and return before it has finished.
 */
#include "Classes/Scenes/MenuLayer.h"

#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/SettingLayer.h"

using namespace Actions;

namespace {

namespace Layout = Constants::MenuLayer;

constexpr auto CHAT = "line";
constexpr auto CLUE = "line2";

/// The menu loses this tag when it leaves for the title, where no ad panel belongs.
constexpr int OPEN_TAG = 100;
constexpr float FADE_SECONDS = 0.5f;
constexpr std::uint8_t DIMMED = 204;
constexpr unsigned INTERSTITIAL_PERCENT = 20;

// Asked once, in init, so a menu that is already open does not change when progress does.
bool isClueDue()
{
    return isComplete(NUTCRACKER_GONE) && !isSecondRound();
}

void click()
{
    playEffect(Sound::YES_BTN, 0.5f);
}

// The remainder runs from 0 to 99, so 20 of its 100 values give the interstitial: a draw of 219
// leaves 19 and shows it, while 220 leaves 20 and shows the panel.
void offerAd()
{
    if (Engine::randomNumber() % 100 < INTERSTITIAL_PERCENT)
        AdManager::getInstance()->showIntersAd(100, true);
    else
        AdManager::getInstance()->showPanelView();
}

void startNewGame()
{
    // The scene saves these two as it ends, which would undo their reset.
    if (auto* game = GameScene::current()) {
        game->playTime = 0;
        game->touchCount = 0;
    }
    ProgressManager::getInstance()->resetAllData();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Title);
    SoundManager::getInstance()->stopMusic();
}

} // namespace

// The flag follows the object's lifetime, not its visibility, so it stays set through the closing
// fade until the destructor clears it.
MenuLayer::MenuLayer()
{
    GameManager::getInstance()->setMenuLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

MenuLayer::~MenuLayer()
{
    GameManager::getInstance()->setMenuLayerFlg(false);
    if (auto* game = GameScene::current()) {
        NativeLauncher::showHeaderBanner();
        game->setVisibleAds(false, false);
    }
    if (getTag() != NO_TAG)
        AdManager::getInstance()->showPanelView();
}

bool MenuLayer::init()
{
    if (!BaseLayer::init())
        return false;
    const auto root = loadLayout(Layout::NAME);
    // The layer holds the layout as its child, which is what keeps the plain pointer in _root
    // valid.
    addChild(_root = root.get());
    setTag(OPEN_TAG);
    click();

    // The layout fades in fully while the layer behind it stops at 204 of 255, or 80 percent, so
    // the scene beneath still shows through.
    _root->setOpacity(TRANSPARENT);
    _root->runAction(fadeIn(FADE_SECONDS));
    runAction(fadeTo(FADE_SECONDS, DIMMED));
    AdManager::getInstance()->hideAllPanelView();
    blockInputAtMost(FADE_SECONDS);
    setupButtons();

    if (isClueDue())
        showClue();
    else
        after(0.2f, offerAd);
    return true;
}

void MenuLayer::setupButtons()
{
    const auto bind = [this](const char* name, Callback callback) {
        setWidgetEvent(_root->child<Widget>(name), std::move(callback));
    };
    const auto link = [&](const char* name, const std::string& url) {
        // The tap comes after this function has returned, so the button keeps its own copy of the
        // address instead of a reference.
        bind(name, [url] {
            NativeLauncher::jumpUrl(url);
            click();
        });
    };

    bind(Layout::CLOSE, [this] {
        playEffect(Sound::NO_BTN, 0.5f);
        close();
        // The 0.2 seconds fit inside the closing fade of 0.5, so the layer is still there when the
        // timer fires.
        after(0.2f, [] { AdManager::getInstance()->hideNativeMovie(); });
    });
    bind(Layout::BACK, [this] { leaveForTitle(); });
    bind(Layout::RETRY, confirmNewGame);
    bind(Layout::HINT, [] {
        click();
        ProgressManager::getInstance()->provideIncentive();
    });
    bind(Layout::SETTING, [] {
        AdManager::getInstance()->hideNativeMovie();
        currentSceneLayer()->addChild(SettingLayer::create());
        click();
    });
    bind(Layout::MEMO, [] { MemoManager::getInstance()->show(); });
    link(Layout::OTHER_APP, NativeLauncher::Url::ABOUT_AS);
    link(Layout::ABOUT_AS, NativeLauncher::Url::ABOUT_AS);
    link(Layout::SHARE, NativeLauncher::Url::TWITTER);
    link(Layout::REVIEW, NativeLauncher::Url::PLOV);
    bind(CHAT, [] { NativeLauncher::jumpUrl(NativeLauncher::Url::CHAT); });
}

// Call it once: a second call would append the marks again and start another chain of blinking.
void MenuLayer::showClue()
{
    _root->child(CHAT)->setOpacity(TRANSPARENT);
    auto* clue = _root->child(CLUE);
    clue->setVisible(true);
    for (int number = 1; number <= DoorInput::BUTTON_COUNT; ++number) {
        // Mark "1" lands at index 0, and action relies on this order.
        auto* mark = _marks.emplace_back(clue->child(std::to_string(number)));
        mark->setVisible(true);
        mark->setOpacity(TRANSPARENT);
    }
    action();
}

// A blink lasts 0.2 + 0.4 + 0.2 = 0.8 seconds and starts come 1.2 apart, which leaves 0.4 seconds
// of dark between marks. Seven entries would end at 1 + 6 * 1.2 + 0.8 = 9 seconds, within the ten
// before the next round; a much longer answer needs a longer interval. A number that occurs twice
// gets two sequences with different starts.
void MenuLayer::action()
{
    for (float start = 1; const int mark : DoorInput::CORRECT_ARRAY) {
        // The answer counts from 1, and at() throws for an entry outside 1 to BUTTON_COUNT.
        _marks.at(mark - 1)->runAction(sequence(delay(start), fadeIn(0.2f), delay(0.4f), fadeOut(0.2f)));
        start += 1.2f;
    }
    after(10, [this] { action(); });
}

void MenuLayer::leaveForTitle()
{
    // Turned off first, so that a second tap cannot ask for the scene change again.
    _root->child<Widget>(Layout::BACK)->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Title);
    click();
    AdManager::getInstance()->hideAllPanelView();
    setTag(NO_TAG);
}

void MenuLayer::confirmNewGame()
{
    click();
    blockInputAtMost(1);
    namespace Message = MessageConstants::FrameLayer;
    const Localized question{Message::NEW_GAME, Message::EN_NEW_GAME, Message::KO_NEW_GAME};
    // startNewGame is a free function and holds no pointer to the menu, so the answer does not
    // depend on this layer.
    FrameLayer::showInDeviceLanguage(FrameLayer::FrameType::YesNo, question, FrameLayer::fileName::WARNING)
        ->setTouchEvent(startNewGame);
}

void MenuLayer::close()
{
    // This block is ended only by the last step of the layer's own fade. Stopping that action
    // early would leave both the menu and the block in place.
    beginSharedInputBlock();
    _root->runAction(fadeOut(FADE_SECONDS));
    runAction(sequence(fadeOut(FADE_SECONDS), call([this] {
                           removeFromParent();
                           endSharedInputBlock();
                       })));
}

void MenuLayer::showTutorialLayer()
{
    after(FADE_SECONDS, [] { GameManager::getInstance()->showTutorialLayer(); });
    close();
}
