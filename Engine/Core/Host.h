#pragma once

#include "Engine/Core/Geometry.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace Engine {

class AudioOutput;

enum class Language { Japanese, English, Korean };

/// "ja", "en" or "ko".
constexpr const char* codeOf(Language language)
{
    return language == Language::Japanese ? "ja" : language == Language::Korean ? "ko" : "en";
}

/// The language of a code or a locale name such as "ja_JP.UTF-8"; English for any other.
constexpr Language languageOf(std::string_view code)
{
    const auto name = code.substr(0, code.find_first_of("_-.@"));
    return name == "ja" ? Language::Japanese : name == "ko" ? Language::Korean : Language::English;
}

/// Bits per pixel of the drawing surface.
struct SurfaceAttributes {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0;
};

/// Everything that the engine takes from the world. A host that answers the same gets the same game, frame by frame.
class Host {
public:
    virtual ~Host() = default;

    virtual Language language() const = 0;
    virtual std::filesystem::path writableFolder() const = 0;
    /// The folder that search paths are relative to.
    virtual std::filesystem::path assetFolder() const = 0;
    virtual std::chrono::system_clock::time_point now() const = 0;
    virtual std::uint32_t random() = 0;
    virtual AudioOutput& audioOutput() = 0;

    virtual bool hasView() const { return true; }
    virtual void createView(const std::string& /*title*/, Size /*frame*/) { }
    virtual void setKeepScreenOn(bool /*on*/) { }
    virtual void showMessageBox(const std::string& /*title*/, const std::string& /*message*/) { }
    /// Opens the system's input method for a field at this place of the design area.
    virtual void startTextInput(const Rect& /*field*/) { }
    virtual void stopTextInput() { }
};

/// The moments of a process's life, as a host reports them to the game.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the drawing surface exists.
    virtual SurfaceAttributes surfaceAttributes() const = 0;
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

} // namespace Engine
