/*
 * Builds a popup that springs open as soon as init runs, leads to the chat page from its image,
 * and removes itself when closed. runAnimation plays both directions and blocks input during each.
 * show only adds the finished layer to the current scene.
 */
#include "Classes/Scenes/LineAt.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"

using namespace Actions;

namespace {

constexpr int POPUP_ORDER = 100;
constexpr float OPEN_SECONDS = 0.5f, CLOSE_SECONDS = 0.7f;
constexpr float OVERSHOOT = 1.2f;

} // namespace

bool LineAt::init()
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    const auto root = loadLayout(NAME);
    _frame = root->child(Constants::FrameLayer::FRAME);
    _close = _frame->child<Widget>("close");
    _image = _frame->child<Widget>("image");
    _frame->setOpacity(TRANSPARENT);
    setWidgetEvent(_close, [this] { runAnimation(false); });
    setWidgetEvent(_image, [] { NativeLauncher::jumpUrl(NativeLauncher::Url::CHAT); });
    addChild(root);
    runAnimation(true);
    // Once it has been seen, it is never offered again, even if the game stops while it is open.
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::runAnimation(bool show)
{
    if (show) {
        blockInputAtLeast(OPEN_SECONDS);
        _frame->setScale(0);
        // The frame grows to 1.2 in 0.4 seconds and settles at 1 in another 0.1, which together
        // match the fade's 0.5.
        _frame->runAction(spawn(easeInOut(fadeIn(OPEN_SECONDS)),
                                sequence(easeInOut(scaleTo(0.4f, OVERSHOOT)), easeInOut(scaleTo(0.1f, 1)))));
        _close->setTouchEnabled(true);
        return;
    }
    blockInputAtLeast(CLOSE_SECONDS);
    _frame->runAction(spawn(sequence(easeInOut(scaleTo(0.1f, OVERSHOOT)), easeInOut(scaleTo(0.4f, 0))),
                            sequence(easeInOut(fadeOut(OPEN_SECONDS)), call([this] {
                                         // Removal comes last, because it may destroy this layer.
                                         NativeLauncher::setupNotification();
                                         removeFromParent();
                                     }))));
    // With the button off, a second tap cannot start another closing run.
    _close->setTouchEnabled(false);
}

void LineAt::show()
{
    currentSceneLayer()->addChild(this, POPUP_ORDER);
}
