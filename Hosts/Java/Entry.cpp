// The library's way in: the virtual machine loads it, and the activity calls the methods registered here.

#include "Classes/Platform/AppDelegate.h"
#include "Classes/Platform/BuildSettings.h"
#include "Classes/Platform/NativeMethods.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/TouchListener.h"
#include "Hosts/Java/JavaActivity.h"
#include "Hosts/Java/JavaHost.h"
#include "Hosts/Java/Jni.h"

#include <array>
#include <cstdio>
#include <exception>
#include <utility>

namespace {

/// Each line also goes to the activity's "log", unless writing it is what logs.
void forward(Engine::LogLevel level, const std::string& line)
{
    thread_local bool forwarding = false;
    Engine::printLogLine(level, line);
    if (forwarding || !Jni::environment())
        return;
    forwarding = true;
    Activity::current().call("log", "(Ljava/lang/String;)V", {line});
    forwarding = false;
}

/// The activity as the game reaches it, and its log. Made as the library loads and kept for the process, which ends
/// with the activity.
struct Loaded {
    JavaActivity activity{BuildSettings::ACTIVITY_CLASS};
    Engine::LogListener log{forward};
};
Loaded* loaded = nullptr;
/// Made as the library loads, as the platform's engine does.
AppDelegate* application = nullptr;

/// The tag of the line that the entry writes as the library loads.
constexpr auto ENTRY_LOG_TAG = "main";

/// What the activity's surface brings. It lasts as long as the process.
struct Running {
    Running(std::filesystem::path assetFolder, std::filesystem::path writableFolder, Engine::Language language)
        : host(std::move(assetFolder), std::move(writableFolder), language)
    {
    }

    JavaHost host;
    Engine::Director director{host};
};
Running* running = nullptr;

// The game's own native methods. The second parameter is the class or the activity, as Java declares them.

void executeCpp(JNIEnv* env, jobject, jstring line)
{
    NativeMethods::executeCpp(Jni::fromJava(env, line));
}

void provideIncentive(JNIEnv*, jobject)
{
    if (running)
        NativeMethods::provideIncentive();
}

void showFrameLayer(JNIEnv*, jobject)
{
    if (running)
        NativeMethods::showFrameLayer();
}

void showAlert(JNIEnv* env, jobject, jstring title)
{
    if (running)
        NativeMethods::showAlert(Jni::fromJava(env, title));
}

jboolean isJapan(JNIEnv*, jobject)
{
    return running && NativeMethods::isJapan() ? JNI_TRUE : JNI_FALSE;
}

// The surface's life, as the platform's engine reports it.

/// The language is a code such as "ja", as `Locale.getLanguage` gives it. A second start changes nothing. A start that
/// cannot be made says why in the activity's log and starts nothing, so that a later one may.
void nativeStart(JNIEnv* env, jobject, jstring assetFolder, jstring writableFolder, jstring language)
{
    if (running)
        return;
    const auto assets = Jni::fromJava(env, assetFolder), data = Jni::fromJava(env, writableFolder);
    // An empty path would be the process's working folder, where the game would read and save whatever is there.
    for (const auto& [folder, what] : {std::pair(&assets, "asset"), std::pair(&data, "writable")}) {
        if (folder->empty()) {
            Engine::logError("nativeStart: the %s folder is missing: the game does not start", what);
            return;
        }
    }
    try {
        running = new Running(assets, data, Engine::languageOf(Jni::fromJava(env, language)));
    } catch (const std::exception& error) {
        Engine::logError("nativeStart: %s: the game does not start", error.what());
        return;
    }
    application->didFinishLaunching();
}

void nativeFrame(JNIEnv*, jobject, jfloat seconds)
{
    if (running)
        running->director.tick(seconds);
}

/// Phases 0 to 3: began, moved, ended, cancelled. The point is in design points, y up.
void nativeTouch(JNIEnv*, jobject, jint phase, jint finger, jfloat x, jfloat y)
{
    if (running && phase >= 0 && phase <= static_cast<int>(Engine::TouchPhase::Cancelled))
        running->director.touch(static_cast<Engine::TouchPhase>(phase), finger, {x, y});
}

void nativePause(JNIEnv*, jobject)
{
    if (running)
        application->didEnterBackground();
}

void nativeResume(JNIEnv*, jobject)
{
    if (running)
        application->willEnterForeground();
}

template <class Function>
JNINativeMethod method(const char* name, const char* signature, Function function)
{
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

/// One by one, so that an activity that declares only some of them still gets those.
void registerNatives(JNIEnv* env)
{
    const std::array methods{
        method("executeCpp", "(Ljava/lang/String;)V", executeCpp),
        method("provideIncentive", "()V", provideIncentive),
        method("showFrameLayer", "()V", showFrameLayer),
        method("showAlert", "(Ljava/lang/String;)V", showAlert),
        method("isJapan", "()Z", isJapan),
        method("nativeStart", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", nativeStart),
        method("nativeFrame", "(F)V", nativeFrame),
        method("nativeTouch", "(IIFF)V", nativeTouch),
        method("nativePause", "()V", nativePause),
        method("nativeResume", "()V", nativeResume),
    };
    const jclass activity = env->FindClass(BuildSettings::ACTIVITY_CLASS);
    if (!activity) {
        Jni::clearException(env);
        std::fprintf(stderr, "error: there is no class %s to give the game's methods to\n",
                     BuildSettings::ACTIVITY_CLASS);
        return;
    }
    for (const auto& native : methods) {
        if (env->RegisterNatives(activity, &native, 1) != JNI_OK)
            Jni::clearException(env);
    }
    env->DeleteLocalRef(activity);
}

} // namespace

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*)
{
    Jni::setMachine(machine);
    JNIEnv* env = Jni::environment();
    if (!env)
        return JNI_ERR;
    registerNatives(env);
    loaded = new Loaded;
    Engine::log("%s: %s", ENTRY_LOG_TAG, "JNI_OnLoad");
    application = new AppDelegate;
    return JNI_VERSION_1_6;
}
