/*
 * Turns typed C++ calls into named activity methods with JNI signatures. Methods without a result
 * go through `call`, which builds the signature from the arguments, and yes-or-no questions go
 * through `ask`. Both end in the current `Activity`, so one must exist before anything here is
 * used.
 */
#include "Classes/Platform/NativeLauncher.h"

#include "Classes/Common/Localized.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Platform/Activity.h"

namespace {

constexpr int REMINDER_DELAY = 8;
// Shared by `push` and `cancel`, so that the withdrawal names the very reminder that was
// scheduled.
constexpr int REMINDER_ID = 1;
constexpr float VIBRATION_SECONDS = 0.05f;

/// Calls a method without a result. Its signature follows from the arguments, so the two cannot disagree.
void call(const char* method, const std::vector<Activity::Argument>& arguments = {})
{
    // Indexed by the variant's `index()`, so the order must be that of `Activity::Argument`. The
    // assertion below catches a missing code, but not two that are swapped.
    constexpr std::array TYPE_CODES{"Ljava/lang/String;", "I", "F"};
    static_assert(TYPE_CODES.size() == std::variant_size_v<Activity::Argument>);
    std::string types;
    for (const auto& argument : arguments)
        types += TYPE_CODES[argument.index()];
    // For `push`, a text and two whole numbers give "(Ljava/lang/String;II)V". Without arguments
    // it is "()V".
    Activity::current().call(method, "(" + types + ")V", arguments);
}

bool ask(const char* method)
{
    // A method that the activity lacks reads as "no" here.
    return Activity::current().call(method, "()Z", {});
}

} // namespace

void NativeLauncher::openTweetDialog()
{
    call("openTweetDialog", {isJapanese() ? TWEET_MESSAGE : EN_TWEET_MESSAGE});
}

void NativeLauncher::push(int /*delay*/, const std::string& text, int /*id*/)
{
    call("push", {text, REMINDER_DELAY, REMINDER_ID});
}

void NativeLauncher::vibration()
{
    if (DataManager::getInstance()->isVib())
        call("vibration", {VIBRATION_SECONDS});
}

void NativeLauncher::showIntersAd(int percent)
{
    // The remainder is below 100: with a percent of 30, a 29 asks for the ad and a 30 does not.
    // From 100 upwards it is always asked for.
    if (static_cast<int>(Engine::randomNumber() % 100) < percent)
        call("showIntersAd");
}

// clang-format off
void NativeLauncher::jumpUrl(const std::string& url) { call("jumpUrl", {url}); }
void NativeLauncher::otherApp() { call("otherApp"); }
void NativeLauncher::cancel() { call("deletePush", {REMINDER_ID}); }
void NativeLauncher::hideHeaderBanner() { call("hideHeaderBanner"); }
void NativeLauncher::hideFooterBanner() { call("hideFooterBanner"); }
void NativeLauncher::createBanner() { call("createBanner"); }
void NativeLauncher::createView(float value) { call("createView", {value}); }
void NativeLauncher::showPanelView(int index) { call("showPanelView", {index}); }
void NativeLauncher::hidePanelView(int index) { call("hidePanelView", {index}); }
void NativeLauncher::setupMovie() { call("setupMovie"); }
void NativeLauncher::showMovie() { call("showMovie"); }
void NativeLauncher::showMoviePopup() { call("showMoviePopup"); }
void NativeLauncher::showRewardedVideoAd() { call("showRewardedVideoAd"); }
bool NativeLauncher::isLoadedRewardedVideoAd() { return ask("isLoadedRewardedVideoAd"); }
bool NativeLauncher::isFinishRewardedVideoAd() { return ask("isFinishRewardedVideoAd"); }
// clang-format on
