#pragma once

#include "Classes/Common/Singleton.h"
#include "Classes/Platform/BuildSettings.h"
#include "Classes/Platform/MovieNetwork.h"

/// The one place that deals with advertising. Screens report their moments here, but the game shows no ads.
class AdManager final : public Singleton<AdManager>,
                        public MovieNetwork::RewardListener,
                        public MovieNetwork::NativeMovieListener {
public:
    static constexpr auto MOVIE_ANDROID_APPID = BuildSettings::MOVIE_APP_ID;

    bool init() override;

    /// A moment at which the game scene could show a panel; it keeps it hidden.
    void showPanelView();
    void hideNativeMovie();
    void hideAllPanelView() { hideNativeMovie(); }
    void showNativeMovie(int /*index*/) { }                      // Kept for callers: does nothing here.
    void showIntersAd(int /*percent*/, bool /*withMessage*/) { } // Kept for callers: does nothing here.
    void loadAdmobMovieRewardAd() { }                            // Kept for callers: does nothing here.

    /// Whether an interstitial was shown lately.
    void setFlg(bool shown) { _recentInterstitial = shown; }
    bool getFlg() const { return _recentInterstitial; }
    /// Flips a coin.
    bool getFlag() const { return Engine::randomNumber() % 100 < 50; }

    /// Plays a movie from the network or from the activity, and rewards it with a hint.
    void showMovie();
    /// After a short wait, says that there is no movie.
    void showErrorMessage();
    static void showMovieFailedDialog();

    void prepareSuccess(const char* appId) override { Engine::log("prepareSuccess %s", appId); }
    void startPlaying(const char* appId, const char* networkName) override;
    void finishedPlaying(const char* appId) override;
    void failedPlaying(const char* appId) override;
    void adClose(const char* appId) override;
    void onNativeMovieAdViewLoadFinish(const char* appId) override { Engine::log("loadSuccess %s", appId); }
    void onNativeMovieAdViewLoadError(const char* appId) override { Engine::log("loadError %s", appId); }

private:
    static constexpr int NO_PANEL = -1;

    void playNetworkMovie();

    int _panelIndex = NO_PANEL;
    bool _recentInterstitial = false;
};
