#pragma once

#include "Engine/Audio/MixerOutput.h"
#include "Engine/Window/Window.h"

#include <random>

/// A Linux desktop: a window, the system's language and clock, and the user's data folder.
class DesktopHost final : public Engine::Host {
public:
    explicit DesktopHost(const Engine::SurfaceAttributes& attributes)
        : _attributes(attributes)
    {
    }

    Engine::Language language() const override;
    std::filesystem::path writableFolder() const override;
    std::filesystem::path assetFolder() const override;
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    std::uint32_t random() override { return _random(); }
    /// Opened on first use, once there is a window to play in.
    Engine::AudioOutput& audioOutput() override;

    bool hasView() const override { return _window.has_value(); }
    void createView(const std::string& title, Engine::Size frame) override;
    void setKeepScreenOn(bool on) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void startTextInput(const Engine::Rect& field) override { _window->startTextInput(field); }
    void stopTextInput() override { _window->stopTextInput(); }

    Engine::Window& window() { return *_window; }

private:
    Engine::SurfaceAttributes _attributes;
    std::mt19937 _random{std::random_device{}()};
    std::optional<Engine::MixerOutput> _audio;
    std::optional<Engine::Window> _window;
};
