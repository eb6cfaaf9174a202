#pragma once

#include "Classes/Platform/Activity.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Window/Window.h"

#include <random>
#include <set>

struct StageOptions {
    Engine::Language language = Engine::Language::English;
    /// The writable folder; empty for a temporary one that lasts as long as the stage.
    std::filesystem::path data{};
    unsigned seed = 1;
    /// Shows the run in real time.
    bool window = false;
    /// Draws every frame offscreen, as a player's screen would, but as fast as it can.
    bool draw = false;
    /// Also hears everything that is played, as a sound card would.
    Engine::AudioOutput* speaker = nullptr;
};

/// A world that always answers the same, and that notes what the game plays and asks of the activity.
class StageHost final : public Engine::Host, public Activity, private Engine::AudioOutput {
public:
    struct Effect {
        std::string file;
        float volume = 0;
        /// In seconds since the stage was made.
        double time = 0;
    };
    struct Call {
        std::string method;
        std::vector<Argument> arguments;
    };

    explicit StageHost(StageOptions options);
    ~StageHost() override;

    Engine::Language language() const override { return options.language; }
    std::filesystem::path writableFolder() const override { return options.data; }
    std::filesystem::path assetFolder() const override;
    std::chrono::system_clock::time_point now() const override;
    std::uint32_t random() override { return _random(); }
    Engine::AudioOutput& audioOutput() override { return *this; }
    void showMessageBox(const std::string& title, const std::string& message) override;
    void startTextInput(const Engine::Rect& field) override;
    bool call(const std::string& method, const std::string& signature, const std::vector<Argument>& arguments) override;

    /// Made on first use, since most runs draw nothing.
    Engine::Window& window();

    StageOptions options;
    double time = 0;
    /// Empty while none plays.
    std::string music;
    bool musicLoops = false;
    float musicVolume = 1;
    std::vector<Effect> effects;
    std::vector<Call> calls;
    /// The methods to which the activity answers true.
    std::vector<std::string> affirmed;

private:
    void preloadMusic(const std::filesystem::path& file) override;
    void playMusic(const std::filesystem::path& file, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    bool isMusicPlaying() const override { return !music.empty(); }
    void setMusicVolume(float volume) override;
    void playEffect(const std::filesystem::path& file, float volume) override;
    /// Reports a file that holds no sound, once.
    void checkSound(const std::filesystem::path& file);

    bool _ownsData;
    std::mt19937 _random;
    std::optional<Engine::Window> _window;
    std::set<std::filesystem::path> _soundsChecked;
};
