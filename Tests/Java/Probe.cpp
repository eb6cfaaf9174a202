// Lets the bridge's test reach every operation of the game's way into the activity, in the library itself.

#include "Classes/Platform/NativeLauncher.h"
#include "Hosts/Java/Jni.h"

#include <functional>
#include <map>

extern "C" JNIEXPORT jboolean JNICALL Java_Probe_call(JNIEnv* env, jclass, jstring name, jstring text, jint number)
{
    using N = NativeLauncher;
    const std::string argument = Jni::fromJava(env, text);
    const std::map<std::string, std::function<bool()>> operations{
        {"jumpUrl", [&] { return N::jumpUrl(argument), false; }},
        {"push", [&] { return N::push(number, argument, number), false; }},
        {"cancel", [] { return N::cancel(), false; }},
        {"showFooterBanner", [] { return N::showFooterBanner(), false; }},
        {"hideFooterBanner", [] { return N::hideFooterBanner(), false; }},
        {"showHeaderBanner", [] { return N::showHeaderBanner(), false; }},
        {"hideHeaderBanner", [] { return N::hideHeaderBanner(), false; }},
        {"vibration", [] { return N::vibration(), false; }},
        {"showPanelView", [&] { return N::showPanelView(number), false; }},
        {"hidePanelView", [&] { return N::hidePanelView(number), false; }},
        {"showRewardedVideoAd", [] { return N::showRewardedVideoAd(), false; }},
        {"isLoadedRewardedVideoAd", [] { return N::isLoadedRewardedVideoAd(); }},
        {"isFinishRewardedVideoAd", [] { return N::isFinishRewardedVideoAd(); }},
        {"showIntersAd", [&] { return N::showIntersAd(number), false; }},
        {"openTweetDialog", [] { return N::openTweetDialog(), false; }},
        {"createView", [&] { return N::createView(static_cast<float>(number)), false; }},
        {"setupMovie", [] { return N::setupMovie(), false; }},
        {"showMovie", [] { return N::showMovie(), false; }},
        {"showMoviePopup", [] { return N::showMoviePopup(), false; }},
        {"otherApp", [] { return N::otherApp(), false; }},
        {"createBanner", [] { return N::createBanner(), false; }},
    };
    const auto operation = operations.find(Jni::fromJava(env, name));
    return operation != operations.end() && operation->second() ? JNI_TRUE : JNI_FALSE;
}
