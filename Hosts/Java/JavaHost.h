#pragma once

#include "Engine/Audio/MixerOutput.h"
#include "Engine/Core/Host.h"

#include <random>

/// The world as the activity describes it when its surface is ready. The activity draws the surface itself.
class JavaHost final : public Engine::Host {
public:
    JavaHost(std::filesystem::path assetFolder, std::filesystem::path writableFolder, Engine::Language language)
        : _assetFolder(std::move(assetFolder))
        , _writableFolder(std::move(writableFolder))
        , _language(language)
    {
    }

    Engine::Language language() const override { return _language; }
    std::filesystem::path writableFolder() const override { return _writableFolder; }
    std::filesystem::path assetFolder() const override { return _assetFolder; }
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    std::uint32_t random() override { return _random(); }
    Engine::AudioOutput& audioOutput() override { return _audio; }
    /// Through the activity's "showMessageBox", as the platform's own alert.
    void showMessageBox(const std::string& title, const std::string& message) override;

private:
    std::filesystem::path _assetFolder;
    std::filesystem::path _writableFolder;
    Engine::Language _language;
    std::mt19937 _random{std::random_device{}()};
    Engine::MixerOutput _audio;
};
