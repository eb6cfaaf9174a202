/*
 * Plays the ending and leads back to the title. Building the scene records the escape and chooses
 * between two variants, by whether the whole gingerbread hunt was finished. A timed zoom then ends
 * on the sleigh or the treetop and reveals a tap target, from which the player reaches a review
 * request or the panel, and at last the title. Widgets become touchable in stages, as the timers
 * that reveal them run out.
 */
#include "Classes/Scenes/ClearScene.h"

#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/Localized.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Constants/ObjectConstants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/BonusListLayer.h"
#include "Classes/Scenes/ResultLayer.h"

using namespace Actions;

namespace {

namespace Layout = Constants::ClearScene;
namespace Messages = MessageConstants::FrameLayer;

constexpr auto REVIEW_BUTTON = "review";
/// Sharp copies of the zoom's two last stops, shown as the zoom arrives there.
constexpr auto SLEIGH = "sleigh";
constexpr auto TREETOP = "treetop";

const Localized REVIEW_QUESTION{
    "", Messages::EN_REVIEW,
    "이 게임을 즐길 수셨습니까?\n\n꼭이 게임의 평가를 부탁드립니다.\n\n향후 개발에 도움이됩니다."};
const Localized TITLE_CAPTION{"", FrameLayer::BORING, "시시하기"};
const Localized REVIEW_CAPTION{"", FrameLayer::EN_YES, "네"};
constexpr auto KOREAN_GINGER = "방 안에 진저브레드 맨을 찾아보자!\n\n타이틀 화면으로 돌아가서 플레이하자!";

constexpr float CLEAR_MUSIC_DELAY = 2;
constexpr float FADE_SECONDS = 1;
constexpr float BLINK_SECONDS = 0.3f;
constexpr int SILENT_INTERSTITIAL = 1000;

/// The last stop of the zoom after the hunt: the treetop, where the gingerbread men dance.
constexpr Point TREETOP_POSITION{2535, 1489};
constexpr float TREETOP_SCALE = 2.6647f;
/// The last stop after the first escape: Santa's sleigh.
constexpr float SLEIGH_SCALE = 1.4915f;

void setTouchable(std::initializer_list<Widget*> widgets, bool touchable)
{
    for (Widget* widget : widgets)
        widget->setTouchEnabled(touchable);
}

} // namespace

bool ClearScene::init()
{
    if (!Zelk::Scene::init())
        return false;
    // Taken before the reset below starts the second round afresh, because the later steps still
    // need to know how this round ended.
    _allFound = BonusListLayer::getGingerCount() == BonusListLayer::TARGET;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    SoundManager::getInstance()->stopMusic();
    {
        // One save for both: the escape without the fresh second round could not be played on.
        const CsvManager::SaveHold oneSave;
        complete(ESCAPED);
        ProgressManager::getInstance()->resetGingerBread();
    }
    after(CLEAR_MUSIC_DELAY,
          [] { SoundManager::getInstance()->play(Sound::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME); });
    return true;
}

// Builds the layout and binds the members to one variant, so that later steps can mostly use
// `_panel` and `_tapTarget` without asking which it is.
void ClearScene::createButtons()
{
    const auto root = loadLayout(Layout::NAME);
    addChild(_root = root.get());
    _background = _root->child(Layout::BACKGROUND);
    auto* frame = _root->child<Widget>(Layout::FRAME);
    auto* request = _root->child<Widget>(Layout::REVIEW);
    auto* ginger = _root->child<Widget>(Layout::GINGER);
    auto* sentence = _root->child<Widget>(Layout::SENTENCE);
    // After the hunt the review request is itself the panel. After a first escape the panel is the
    // frame, and the request only comes in between.
    _panel = _allFound ? request : frame;
    _tapTarget = _allFound ? ginger : sentence;
    // Both panels must have children with these two names, since the lookup is the same for
    // either.
    _reviewButton = _panel->child<Button>(REVIEW_BUTTON);
    _titleButton = _panel->child<Button>(Layout::TITLE);

    const auto result = ResultLayer::create();
    addChild(_result = result.get());

    setWidgetEvent(_reviewButton, [this] { review(); });
    setWidgetEvent(_tapTarget, [this] { tapped(); });
    setWidgetEvent(_titleButton, [this] { sceneTransition(); });
    // The panel's own surface leads to the title as well, but `showNextLayer` makes it touchable
    // only after the hunt.
    setWidgetEvent(_panel, [this] { sceneTransition(); });
    if (deviceLanguage() != Language::Japanese)
        localize();
    runAnimation();
}

void ClearScene::runAnimation()
{
    // The steps add up to 2.45 + 6.45 + 0.1 + 0.4 + 0.1 + 0.4 = 9.9 seconds: a slow zoom to 0.4,
    // then two quick jumps to 0.55 and 0.78, each held for a moment. `endZoom` makes the last
    // jump.
    _background->runAction(sequence(delay(2.45f), scaleTo(6.45f, 0.4f), scaleTo(0.1f, 0.55f), delay(0.4f),
                                    scaleTo(0.1f, 0.78f), delay(0.4f), call([this] { endZoom(); })));
}

void ClearScene::endZoom()
{
    if (_allFound) {
        // Move and scale are separate actions that run side by side for the same 0.2 seconds, so
        // the treetop is in place when its sharp copy appears.
        _background->runAction(moveTo(0.2f, TREETOP_POSITION));
        _background->runAction(
            sequence(scaleTo(0.2f, TREETOP_SCALE), call([this] { _background->child(TREETOP)->setVisible(true); })));
    } else {
        _background->runAction(
            sequence(scaleTo(0.1f, SLEIGH_SCALE), call([this] { _background->child(SLEIGH)->setVisible(true); })));
    }
    SoundManager::getInstance()->stopMusic();
    _tapTarget->runAction(sequence(delay(2), fadeIn(FADE_SECONDS)));
    // The target waits two seconds and fades in for one, so it takes taps only once it is fully
    // visible.
    after(3, [this] { _tapTarget->setTouchEnabled(true); });
}

void ClearScene::tapped()
{
    // After a first escape, a player without the review flag gets the request before the panel.
    if (!_allFound && !DataManager::getInstance()->isReview())
        return showAndroidReview();
    if ((!_result->isShown() && !_result->isTouchActive()) || _result->isClosed())
        showNextLayer();
}

void ClearScene::showAndroidReview()
{
    // Here `_panel` is the frame, so the request is looked up in the layout. Its buttons get
    // handlers of their own, which close it and do not leave the scene.
    auto* request = _root->child<Widget>(Layout::REVIEW);
    auto* decline = request->child<Widget>(Layout::TITLE);
    auto* accept = request->child<Widget>(REVIEW_BUTTON);
    request->runAction(fadeIn(FADE_SECONDS));
    setTouchable({request, decline, accept}, true);
    blockInputAtLeast(1);
    setWidgetEvent(decline, [this, request] { closeRequest(request, false); });
    setWidgetEvent(accept, [this, request] { closeRequest(request, true); });
}

void ClearScene::closeRequest(Node* request, bool accepted)
{
    if (accepted)
        DataManager::getInstance()->saveReviewFlg();
    // Switched off before the fade, or a second tap on the fading request could repeat the choice.
    setTouchable(
        {static_cast<Widget*>(request), request->child<Widget>(Layout::TITLE), request->child<Widget>(REVIEW_BUTTON)},
        false);
    if (accepted)
        NativeLauncher::jumpUrl(NativeLauncher::Url::VESKO);
    request->runAction(fadeOut(FADE_SECONDS));
    blockInputAtLeast(1);
}

// Three cases. After a first escape the frame fades in and `showFrameLayer` goes on from there.
// After the hunt without a review, the request fades in with its buttons on. After the hunt with a
// review, the panel stays transparent and a tap on it leads to the title.
void ClearScene::showNextLayer()
{
    const bool reviewed = DataManager::getInstance()->isReview();
    // Otherwise another tap during the two seconds would start the same steps again.
    _tapTarget->setTouchEnabled(false);
    _panel->runAction(fadeTo(FADE_SECONDS, _allFound && reviewed ? TRANSPARENT : OPAQUE));
    after(2 * FADE_SECONDS, [this, reviewed] {
        // After a first escape the buttons stay off here; `showFrameLayer` turns them on with its
        // dialog.
        setTouchable({_reviewButton, _titleButton}, _allFound && !reviewed);
        _panel->setTouchEnabled(_allFound);
        if (!_allFound)
            showFrameLayer();
    });
}

void ClearScene::showFrameLayer()
{
    blockInputAtMost(2);
    _panel->child(Name::LABEL)->runAction(sequence(delay(0), fadeIn(FADE_SECONDS)));
    auto* sparkle = _panel->child(Name::OBJ);
    sparkle->setVisible(!sparkle->isVisible());
    // Flips every 0.3 seconds, so one full blink takes 0.6.
    sparkle->runAction(
        repeatForever(sequence(delay(BLINK_SECONDS), call([sparkle] { sparkle->setVisible(!sparkle->isVisible()); }))));
    after(2, [this] {
        // Made with the English text, which stands for every language but Korean and Japanese.
        const auto dialog =
            FrameLayer::createWithText(FrameLayer::FrameType::Ok, Messages::EN_GINGER, FrameLayer::fileName::WARNING);
        if (deviceLanguage() == Language::Korean) {
            dialog->setMessage(KOREAN_GINGER);
        } else if (deviceLanguage() == Language::Japanese) {
            dialog->setMessage(Messages::GINGER);
            dialog->child(Constants::FrameLayer::FRAME)->child(Constants::FrameLayer::FRAME)->setVisible(false);
        }
        dialog->show();
        // Only now can the player leave, so the message about the gingerbread men is not skipped.
        setTouchable({_reviewButton, _titleButton}, true);
    });
}

void ClearScene::review()
{
    // The store page is the way to the title now: another way out within its second would change scene twice.
    setTouchable({_reviewButton, _titleButton, _panel}, false);
    NativeLauncher::jumpUrl(NativeLauncher::Url::VESKO);
    // The jump does not end the scene, so the title follows a second later.
    after(1, [this] { sceneTransition(); });
}

void ClearScene::localize()
{
    // The lookup allows for a panel without such a label or with one of another type. The frame of
    // the first escape keeps its layout as it is.
    auto* label = dynamic_cast<Text*>(_panel->findChild(Layout::LABEL));
    if (!label || !_allFound)
        return;
    label->setFontName("");
    label->setString(REVIEW_QUESTION.inDeviceLanguage());
    _titleButton->setTitleText(TITLE_CAPTION.inDeviceLanguage());
    _reviewButton->setTitleText(REVIEW_CAPTION.inDeviceLanguage());
    for (Button* button : {_titleButton, _reviewButton})
        button->title().setFontName("");
}

void ClearScene::sceneTransition()
{
    // A second tap during the fade would otherwise ask for the title again.
    setTouchable({_titleButton, _panel}, false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Title);
    after(1.5f, [] { AdManager::getInstance()->showIntersAd(SILENT_INTERSTITIAL, false); });
}
