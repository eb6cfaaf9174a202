#pragma once

#include "Classes/Platform/BuildSettings.h"
#include "Engine/Core/Geometry.h"

#include <string>

/// The game's only way into the activity. A method that the activity lacks does nothing, and answers false.
class NativeLauncher {
public:
    using Url = BuildSettings::Url;
    static constexpr auto TWEET_MESSAGE = BuildSettings::SHARE_TEXT_JA;
    static constexpr auto EN_TWEET_MESSAGE = BuildSettings::SHARE_TEXT_EN;

    NativeLauncher() = delete;

    static void jumpUrl(const std::string& url);
    static void openTweetDialog();
    static void otherApp();
    /// Schedules the reminder. Its delay and its id are fixed, whatever is passed.
    static void push(int delay, const std::string& text, int id);
    /// Withdraws the reminder.
    static void cancel();
    /// Only while the player has vibration switched on.
    static void vibration();

    /// The game shows no banners: asking for one hides it too.
    static void showHeaderBanner() { hideHeaderBanner(); }
    static void showFooterBanner() { hideFooterBanner(); }
    static void hideHeaderBanner();
    static void hideFooterBanner();
    static void createBanner();
    static void createView(float value);
    static void showPanelView(int index);
    static void hidePanelView(int index);
    /// Shows an interstitial with that chance in a hundred.
    static void showIntersAd(int percent);

    static void setupMovie();
    static void showMovie();
    static void showMoviePopup();
    static void showRewardedVideoAd();
    static bool isLoadedRewardedVideoAd();
    static bool isFinishRewardedVideoAd();

    // These never reach the activity.
    static bool isPhoneX() { return false; }           // Kept for callers: nothing calls it here.
    static Engine::Size getScreenSize() { return {}; } // Kept for callers: nothing calls it here.
    // Kept for callers: does nothing here.
    static void getCGRectArray(float /*x*/, float /*y*/, float /*width*/, float /*height*/) { }
    static void setupNotification() { } // Kept for callers: does nothing here.
    static void hideNativeAdvance() { } // Kept for callers: does nothing here.
    static void showReviewAlart() { }   // Kept for callers: does nothing here.
};
