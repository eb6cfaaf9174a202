// Lets the bridge's test reach every operation of the game's way into the activity, in the library itself.

#include "Classes/Common/FrameLayer.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Hosts/Java/Jni.h"

#include <functional>
#include <map>

// Looks the name up in a table of lambdas, built anew on each call, and runs the one it finds. The
// one text and the one number serve whichever operation takes them, and push gets the number
// twice. An unknown name runs nothing and returns false, the same answer as an operation without a
// result.
extern "C" JNIEXPORT jboolean JNICALL Java_Probe_call(JNIEnv* env, jclass, jstring name, jstring text, jint number)
{
    using N = NativeLauncher;
    const std::string argument = Jni::fromJava(env, text);
    // The comma operator gives an operation without a result a false, so that they all fit one
    // function type; the two questions about the rewarded video pass on their real answer. The
    // captures by reference hold because the lambdas run before this call returns.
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
    // The test against end() comes first, so the iterator is followed only when the name was
    // found.
    return operation != operations.end() && operation->second() ? JNI_TRUE : JNI_FALSE;
}

/// The dialog on the screen as a player reads it: its text, then "|" and the names of the message pictures it shows.
/// Empty while there is none.
extern "C" JNIEXPORT jstring JNICALL Java_Probe_dialog(JNIEnv* env, jclass)
{
    std::string seen;
    auto* scene = currentSceneLayer();
    // Without a scene the loop runs over an empty vector, and the result stays empty.
    for (const auto& child : scene ? scene->getChildren() : std::vector<Ptr<Node>>{}) {
        if (!dynamic_cast<FrameLayer*>(child.get()))
            continue;
        auto* frame = child->findChild(Constants::FrameLayer::FRAME);
        // Assigns rather than appends, so of several such layers the last child is the one
        // reported.
        seen = dynamic_cast<Text&>(*frame->findChild(Constants::FrameLayer::TEXT)).getString() + "|";
        // The names follow in this order with nothing between them: the text "Hi" with hint and
        // item visible gives "Hi|hintitem".
        for (const auto* picture : {"hint", "restart", "item", "movie", "bonus"}) {
            if (frame->findChild(picture)->isVisible())
                seen += picture;
        }
    }
    return env->NewStringUTF(seen.c_str());
}
