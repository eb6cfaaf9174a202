/*
 * Shows the credits with both banners hidden, and fades to the title when the sentence is tapped.
 */
#include "Classes/Scenes/CreditScene.h"

#include "Classes/Constants/Constants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"

namespace {

namespace Layout = Constants::CreditScene;

/// The credits stay this long before a tap leaves them.
constexpr float READING_SECONDS = 3;

} // namespace

bool CreditScene::init()
{
    if (!Zelk::Scene::init())
        return false;
    const auto root = loadLayout(Layout::NAME);
    addChild(root);
    auto* sentence = root->child<Widget>(Layout::SENTENCE);
    // The tap handler is bound straight away, so the wait depends on the layout loading the
    // sentence with touch off.
    sentence->after(READING_SECONDS, [sentence] { sentence->setTouchEnabled(true); });
    setWidgetEvent(sentence, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Title); });
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}
