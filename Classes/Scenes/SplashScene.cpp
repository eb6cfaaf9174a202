/*
 * Hides both banners, fades the picture in over two seconds, holds it for one and then asks for
 * the title, three seconds in all.
 */
#include "Classes/Scenes/SplashScene.h"

#include "Classes/Constants/Constants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"

using namespace Actions;

bool SplashScene::init()
{
    if (!Zelk::Scene::init())
        return false;
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    const auto root = loadLayout(Constants::SplashScene::NAME);
    addChild(root);
    // No touch is handled here, so the end of this sequence is the scene's only way on.
    root->child(Constants::SplashScene::SPLASH)->runAction(sequence(fadeIn(2), delay(1), call([] {
                                                                        SceneManager::getInstance()->sceneWithFade(
                                                                            SceneManager::SceneType::Title);
                                                                    })));
    return true;
}
