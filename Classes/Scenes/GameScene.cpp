/*
 * Builds the play screen, keeps its views as a stack in `_views`, and sends touches to the top
 * one. init hides the bars, pushes the first room and lays an Interface over everything, which
 * calls back into touch, touchMoved and touchEnded. When the fade is over, didFadeIn places the
 * bars and starts the sound for the opening or for the current round. The room at the bottom is
 * never popped, so the touch hooks and footer buttons can use the back of the stack without a
 * test. Play time and touch count are loaded in init and stored by save.
 */
#include "Classes/Scenes/GameScene.h"

#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/InputBlocks.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/MemoManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/TimeManager.h"
#include "Classes/Objects/HomeLayer.h"
#include "Classes/Objects/Opening.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/BonusListLayer.h"
#include "Classes/Scenes/Interface.h"
#include "Classes/Scenes/ItemListLayer.h"
#include "Engine/Particles/ParticleSystem.h"

namespace {

namespace Layout = Constants::GameScene;

/// Below the input blocks and above everything else.
constexpr int INTERFACE_ORDER = 255;
/// Each bar reaches this far off the screen.
constexpr float BAR_OVERHANG = 100;
/// A swipe from right of this edge, longer than this, pulls the memo pad in.
constexpr float MEMO_EDGE = 600, MEMO_SWIPE = 40;
/// The layout's tag of the blocker over the header.
constexpr int BLOCKER_TAG = 0;

} // namespace

GameScene* GameScene::current()
{
    return dynamic_cast<GameScene*>(currentSceneLayer());
}

GameScene::GameScene() = default;

GameScene::~GameScene()
{
    // Undoes what didFadeIn turned on, so that neither the banners nor the memo pad's flag
    // outlasts the scene.
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    MemoManager::getInstance()->isEnabled = false;
    save();
}

bool GameScene::init()
{
    touchCount = DataManager::getInstance()->getTouchCount();
    playTime = static_cast<float>(DataManager::getInstance()->getTime());

    const auto root = loadLayout(Layout::NAME);
    addChild(root);
    _header = root->child(Layout::HEADER);
    _footer = root->child(Layout::FOOTER);
    _container = root->child(Layout::LAYER);
    _blocker = root->childByTag<Widget>(BLOCKER_TAG);
    _back = _footer->child<Widget>(Layout::BACK);
    _left = _footer->child<Widget>(Layout::LEFT);
    _right = _footer->child<Widget>(Layout::RIGHT);

    const auto itemBar = ItemListLayer::create();
    const auto gingerCounter = BonusListLayer::create();
    _header->addChild(_itemBar = itemBar.get());
    _header->addChild(_gingerCounter = gingerCounter.get());
    showBars(false);
    // The room is pushed after the footer's buttons have been looked up, because addObjectLayer
    // ends by showing or hiding them.
    addObjectLayer(getFirstRoom());
    bindFooter();

    const auto interface = Interface::create();
    interface->setScene(this);
    interface->setGlobalZOrder(INTERFACE_ORDER);
    addChild(interface);
    scheduleUpdate();

    // The opening goes on top of the room, so popping it uncovers a view that is already there.
    after(0.1f, [this] {
        if (!isComplete(OPENING_SEEN))
            addObjectLayer(Opening::create());
    });
    root->child(Name::IMAGE)->setVisible(isSecondRound());
    auto* cloud = root->child<Engine::ParticleSystem>(Name::CLOUD);
    isSecondRound() ? cloud->resetSystem() : cloud->stopSystem();
    after(SceneManager::FADE_SECONDS, [this] { didFadeIn(); });
    CsvManager::getInstance()->saveAll();
    return true;
}

void GameScene::bindFooter()
{
    const auto bind = [](Widget* button, Callback step) {
        setWidgetEvent(button, [step] {
            step();
            playEffect(Sound::SWITCHNG, 0.5f);
        });
    };
    bind(_back, [this] { removeObjectLayer(); });
    // The top view is looked up at the moment of the tap, since the stack will have changed after
    // binding.
    bind(_left, [this] { _views.back()->switchThePoint(ObjectLayer::Direction::Previous); });
    bind(_right, [this] { _views.back()->switchThePoint(ObjectLayer::Direction::Next); });
}

void GameScene::didFadeIn()
{
    setVisibleAds();
    auto* sound = SoundManager::getInstance();
    // While the opening is unseen, this ends early: the bars stay hidden, no banner is asked for
    // and the memo pad is not enabled.
    if (!isComplete(OPENING_SEEN)) {
        blockInputAtLeast(2);
        sound->play(Sound::OPENING, SoundManager::OPENING);
        return;
    }
    if (isSecondRound())
        sound->play(Sound::BGM_GAME2, SoundManager::BGM_GAME_VOLUME2);
    else
        sound->play(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    NativeLauncher::showFooterBanner();
    NativeLauncher::showHeaderBanner();
    MemoManager::getInstance()->isEnabled = true;
}

void GameScene::addObjectLayer(Ptr<ObjectLayer> view)
{
    if (!view)
        return;
    // Only the old top needs hiding, as the views under it were hidden when they were covered.
    // They stay in the container and keep their state.
    if (!_views.empty())
        _views.back()->setVisible(false);
    _container->addChild(view);
    _views.push_back(view);
    AdManager::getInstance()->showPanelView();
    setBtnVisble(view.get());
}

void GameScene::removeObjectLayer()
{
    if (_views.size() < 2)
        return;
    save();
    AdManager::getInstance()->hideNativeMovie();
    const auto top = _views.back(), below = _views[_views.size() - 2];
    // The view below shows and reloads before the top one starts to close, so it is already up to
    // date behind the closing view.
    below->setVisible(true);
    below->loadLayer();
    // The callback holds its own reference, which keeps the view alive through both removals. It
    // erases that very view instead of the last one, because another may have been pushed in the
    // meantime.
    top->close([this, top] {
        top->removeFromParent();
        std::erase(_views, top.get());
        AdManager::getInstance()->showPanelView();
        setBtnVisble(_views.back().get());
    });
}

void GameScene::removeObjectLayer(int count)
{
    while (count-- > 0)
        removeObjectLayer();
}

void GameScene::loadObjectLayers()
{
    // The loop runs over a copy of the stack, so a view that pushes or pops another while it
    // reloads cannot upset it.
    for (const auto& view : getObjectLayers()) {
        if (view->isVisible())
            view->loadLayer();
    }
}

std::vector<Ptr<ObjectLayer>> GameScene::getObjectLayers() const
{
    return _views;
}

Ptr<ObjectLayer> GameScene::getFirstRoom()
{
    return HomeLayer::create();
}

void GameScene::save() const
{
    // The cast drops the fraction: 75.9 seconds are stored as 75.
    DataManager::getInstance()->saveTime(static_cast<int>(playTime));
    DataManager::getInstance()->saveTouchCount(touchCount);
}

void GameScene::setVisibleAds()
{
    setVisibleAds(false, false);
    showBars(isComplete(OPENING_SEEN));
}

void GameScene::setVisibleAds(bool headerStrip, bool footerStrip)
{
    // In a window 1136 high, the footer lands at -100 and the header at 1236.
    _footer->setPositionY(-BAR_OVERHANG);
    _header->setPositionY(windowSize().height + BAR_OVERHANG);
    _header->child(Layout::LAYER)->setVisible(headerStrip);
    _footer->child(Layout::LAYER)->setVisible(footerStrip);
}

void GameScene::showBars(bool shown)
{
    _header->setVisible(shown);
    _footer->setVisible(shown);
}

void GameScene::setTouchBlockEnabled(bool enabled)
{
    _back->setTouchEnabled(enabled);
    _blocker->setTouchEnabled(!enabled);
}

void GameScene::setBtnVisble(const ObjectLayer* view)
{
    // The room gets the two arrows and no back button, since it cannot be popped. Other views, and
    // null, get only the back button.
    const bool inRoom = dynamic_cast<const HomeLayer*>(view);
    setBtnVisble(inRoom, inRoom, !inRoom);
}

void GameScene::setBtnVisble(bool left, bool right, bool back)
{
    _left->setVisible(left);
    _right->setVisible(right);
    _back->setVisible(back);
}

void GameScene::setWidgetEvent(Widget* button, Callback callback)
{
    BaseLayer::setWidgetEvent(button, std::move(callback));
}

void GameScene::showFrameLayer(const std::string& text, Callback callback)
{
    // The text is captured by value, because the caller's string may be gone when the second is
    // over.
    after(1, [text, callback] {
        FrameLayer::createWithText(FrameLayer::FrameType::Ok, text, FrameLayer::fileName::HINT)
            ->setTouchEvent(callback);
    });
}

void GameScene::touch(Point location)
{
    _views.back()->touch(location);
    _touchStart = location;
    // Touches on the menu or the tutorial still reach the top view and still set the swipe's
    // start; they are only left out of the count.
    if (GameManager::getInstance()->isMenuLayer() || GameManager::getInstance()->isTutorialLayer())
        return;
    ++touchCount;
    Engine::log("じかん%s", TimeManager::getInstance()->toTime(static_cast<long>(playTime)).c_str());
    Engine::log("タッチ %d 回", touchCount);
    Engine::log("%s", "");
}

void GameScene::touchMoved(Point location)
{
    _views.back()->touchMoved(location);
    // A swipe from x 620 to 570 starts beyond 600 and covers 50, so it calls for the pad; one that
    // starts at 590 does not, however long. Further moves of the same swipe call show again.
    if (_touchStart.x > MEMO_EDGE && _touchStart.x - location.x > MEMO_SWIPE)
        MemoManager::getInstance()->show();
}

void GameScene::touchEnded(Point location)
{
    _views.back()->touchEnded(location);
    _touchStart = {};
}
