/*
 * Shows the tutorial pages one at a time over a darkened screen. After init has brought in the
 * first page, each accepted touch makes turnPage fade the current page out and the next one in,
 * with _index as the place reached. The last page, or a tap on the skip widget, leads to fadeAway,
 * which ends in leave and the removal of the layer. The tutorial flag follows the life of the
 * object: the constructor sets it, and the destructor clears it and shows the banners.
 */
#include "Classes/Scenes/TutorialLayer.h"

#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/Localized.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/GameScene.h"

#include <array>

using namespace Actions;

namespace {

namespace Layout = Constants::TutorialLayer;

// In the order shown. localize pairs these with the picture lists below by position, so a page
// added or moved here must be added or moved there too.
constexpr std::array PAGES{Layout::TAP, Layout::PRESS_HOLD, Layout::SWIPE, Layout::MUSIC, Layout::MEMO, Layout::HINT};
constexpr std::array KOREAN_PAGES{"tutorial_kor_1.png", "tutorial_kor_2.png", "tutorial_kor_3.png",
                                  "tutorial_kor_4.png", "tutorial_kor_5.png", "tutorial_kor_6.png"};
constexpr std::array ENGLISH_PAGES{TutorialLayer::EN_SINGLE_TOUCH_ICON, TutorialLayer::EN_DOUBLE_TOUCH_ICON,
                                   TutorialLayer::EN_LONG_TOUCH_ICON,   TutorialLayer::EN_MUSIC_ICON,
                                   TutorialLayer::EN_MEMO_ICON,         TutorialLayer::EN_HINT_ICON};

// Out of 255, so one fifth of what lies beneath still shows through.
constexpr std::uint8_t DIMMED = 204;
constexpr float LEAVE_SECONDS = 0.5f;
constexpr float DISMISS_DELAY = 1.1f;

} // namespace

TutorialLayer::TutorialLayer()
{
    GameManager::getInstance()->setTutorialFlg(true);
}

TutorialLayer::~TutorialLayer()
{
    GameManager::getInstance()->setTutorialFlg(false);
    NativeLauncher::showHeaderBanner();
    NativeLauncher::showFooterBanner();
    // The layer may go at a time when no game scene is current.
    if (auto* game = GameScene::current())
        game->setVisibleAds();
}

bool TutorialLayer::init()
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    const auto root = loadLayout(Layout::NAME);
    addChild(_root = root.get());
    setContentSize(root->getContentSize());
    complete(OPENING_SEEN);

    for (const auto* name : PAGES)
        _pages.push_back(_root->child<ImageView>(name));
    // The easing spans the wait and the fade together, two seconds in all. Halfway through, eased
    // and real time agree, so the fade still begins after one second; at 1.5 seconds the eased
    // time is 1.75, and the page is three quarters in.
    _pages.front()->runAction(easeInOut(sequence(delay(1), fadeIn(1))));
    runAction(easeInOut(fadeTo(1, DIMMED)));
    if (!isJapanese())
        localize();

    _skip = _root->child<Widget>("skip");
    _touch = _root->child<Widget>("touch");
    _skip->setOpacity(TRANSPARENT);
    _skip->runAction(sequence(delay(2), fadeIn(1)));
    setWidgetEvent(_skip, [this] {
        blockInputAtLeast(LEAVE_SECONDS);
        fadeAway();
    });
    setWidgetEvent(_touch, [this] { turnPage(); });
    return true;
}

void TutorialLayer::localize()
{
    const auto& files = deviceLanguage() == Language::Korean ? KOREAN_PAGES : ENGLISH_PAGES;
    for (size_t page = 0; page < _pages.size(); ++page)
        _pages[page]->loadTexture(files[page]);
}

void TutorialLayer::turnPage()
{
    // A page still appearing or fading takes no turn.
    if (_index >= _pages.size() || _pages[_index]->getOpacity() != OPAQUE)
        return;
    // The touch area sleeps while the page fades out. It wakes before the next page appears, and
    // from then on the opacity test above turns taps away until that page is opaque, 1.5 seconds
    // later.
    _touch->setTouchEnabled(false);
    _pages[_index]->runAction(easeInOut(sequence(fadeOut(1), call([this] {
                                                     _touch->setTouchEnabled(true);
                                                     if (++_index == _pages.size())
                                                         return fadeAway();
                                                     _pages[_index]->runAction(sequence(delay(0.5f), fadeIn(1)));
                                                 }))));
}

void TutorialLayer::fadeAway()
{
    // The layout and the layer's own colour fade separately but for the same time. Only the
    // layer's action goes on to leave.
    _root->runAction(fadeOut(LEAVE_SECONDS));
    runAction(sequence(fadeOut(LEAVE_SECONDS), call([this] { leave(); })));
}

void TutorialLayer::leave()
{
    MemoManager::getInstance()->isEnabled = true;
    removeFromParent();
}

void TutorialLayer::showFrameLayer()
{
    // The same text in every language.
    FrameLayer::createWithText(FrameLayer::FrameType::Ok, MessageConstants::FrameLayer::HINT_MENU,
                               FrameLayer::fileName::HINT)
        ->setTouchEvent([this] { after(DISMISS_DELAY, [this] { removeFromParent(); }); });
}
