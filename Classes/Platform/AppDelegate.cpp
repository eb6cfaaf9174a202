/*
 * Starts the game and carries it through the background. Launch prepares the view, the managers
 * and the search paths, and then opens the title. Leaving saves the tables and schedules a
 * reminder, which returning withdraws.
 */
#include "Classes/Platform/AppDelegate.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Manager/TextureManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Records/Hint.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Storage/Files.h"

bool AppDelegate::didFinishLaunching()
{
    auto& director = Director::get();
    // A host that already has a view keeps it; otherwise one is made at the design size.
    if (!director.host().hasView())
        director.host().createView(TITLE, DESIGN_SIZE);
    director.setDesignSize(DESIGN_SIZE);
    SoundManager::getInstance();
    AdManager::getInstance();
    director.host().setKeepScreenOn(true);
    director.setFrameInterval(1.0f / 60);
    for (const std::string folder : Constants::SearchPath::LIST) {
        Engine::log("%s", folder.c_str());
        director.files().addSearchPath(folder);
    }
    TextureManager::getInstance();
    ProgressManager::getInstance()->finishNewGame();
    director.replaceScene(SceneManager::getInstance()->scene(SceneManager::SceneType::Title));
    return true;
}

void AppDelegate::didEnterBackground()
{
    Director::get().stopAnimation();
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();
    // After the escape no reminder is sent. The 10 and the 0 have no effect, since `push` puts its
    // own delay and id in their place.
    if (!isComplete(ESCAPED))
        NativeLauncher::push(10, ProgressManager::getInstance()->getHint()->getHintText(), 0);
    // Null when no game scene is running.
    if (auto* game = GameScene::current())
        game->save();
}

void AppDelegate::willEnterForeground()
{
    Director::get().startAnimation();
    Engine::log("App delegate");
    NativeLauncher::cancel();
}
