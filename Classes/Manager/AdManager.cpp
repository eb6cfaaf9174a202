/*
 * Offers rewarded movies from two sources, the ad network and the native activity, and turns them
 * into a hint through ProgressManager. showMovie picks the source and ends in a failure dialog
 * when neither has a movie. While a network movie plays, the listener callbacks stop the engine
 * and start it again, so work scheduled on the scene waits for it.
 */
#include "Classes/Manager/AdManager.h"

#include "Classes/Common/FrameLayer.h"
#include "Classes/Common/Rules.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"

namespace {

/// The engine's clock stands still while a movie plays, so this counts from the movie's end.
constexpr float REWARD_DELAY = 0.5f;

MovieNetwork substituteNetwork;

// The launcher is asked once, after the delay. If it does not report a finished movie by then, no
// hint is given.
void playActivityMovie()
{
    NativeLauncher::showRewardedVideoAd();
    afterOnScene(REWARD_DELAY, [] {
        if (NativeLauncher::isFinishRewardedVideoAd())
            ProgressManager::getInstance()->provideIncentive();
    });
}

// Undoes both halves of startPlaying, so the two calls here must keep matching the two there.
void resumeEngine()
{
    Director::get().resume();
    Director::get().startAnimation();
}

} // namespace

bool AdManager::init()
{
    MovieNetwork::current().initialize(MOVIE_ANDROID_APPID);
    MovieNetwork::current().setListener(MOVIE_ANDROID_APPID, this);
    loadAdmobMovieRewardAd();
    return true;
}

void AdManager::showPanelView()
{
    if (SceneManager::getInstance()->getSceneType() == SceneManager::SceneType::Game)
        hideNativeMovie();
}

void AdManager::hideNativeMovie()
{
    Engine::log("%d", _panelIndex);
    if (_panelIndex != NO_PANEL)
        NativeLauncher::hidePanelView(_panelIndex);
    // Runs even when no panel is up; only hidePanelView needs a valid index.
    NativeLauncher::hideNativeAdvance();
    _panelIndex = NO_PANEL;
}

void AdManager::showMovie()
{
    const bool networkFirst = getFlag();
    const bool prepared = MovieNetwork::current().isPrepared(MOVIE_ANDROID_APPID);
    // The coin matters only when both sources are ready. If the network is prepared but loses the
    // toss and the activity has nothing loaded, the network plays after all.
    if (!(prepared && networkFirst) && NativeLauncher::isLoadedRewardedVideoAd()) {
        playActivityMovie();
    } else if (prepared) {
        playNetworkMovie();
    } else {
        showErrorMessage();
        loadAdmobMovieRewardAd();
    }
}

void AdManager::playNetworkMovie()
{
    loadAdmobMovieRewardAd();
    SoundManager::getInstance()->pauseMusic();
    MovieNetwork::current().play(MOVIE_ANDROID_APPID);
    afterOnScene(REWARD_DELAY, [] { ProgressManager::getInstance()->provideIncentive(); });
}

void AdManager::showErrorMessage()
{
    // The block outlasts the 1.2 second wait by 0.3 seconds, so taps stay off until the dialog is
    // up.
    blockInputAtLeast(1.5f);
    afterOnScene(1.2f, [this] {
        showMovieFailedDialog();
        hideNativeMovie();
    });
}

void AdManager::showMovieFailedDialog()
{
    using namespace MessageConstants::FrameLayer;
    FrameLayer::showInDeviceLanguage(
        FrameLayer::FrameType::Ok, {.ja = NOT_HINT_MOVIE, .en = EN_NOT_HINT_MOVIE, .ko = "동영상 로딩에 실패했습니다"},
        FrameLayer::fileName::WARNING);
}

void AdManager::startPlaying(const char* appId, const char* networkName)
{
    Engine::log("startPlaying %s %s", appId, networkName);
    Director::get().pause();
    Director::get().stopAnimation();
}

void AdManager::finishedPlaying(const char* appId)
{
    Engine::log("finishedPlaying %s", appId);
    Engine::log("Reward 再生完了");
    resumeEngine();
}

void AdManager::failedPlaying(const char* appId)
{
    Engine::log("failedPlaying %s", appId);
    Engine::log("Reward 再生失敗");
    resumeEngine();
    // Makes up for the pauseMusic call in playNetworkMovie.
    SoundManager::getInstance()->resumptionMusci();
}

void AdManager::adClose(const char* appId)
{
    Engine::log("adClose %s", appId);
    Engine::log("Reward 動画を閉じた");
}
