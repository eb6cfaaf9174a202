#pragma once

#include <filesystem>

namespace Engine {

/// Where sound goes: one music channel, and any number of effects. Files exist, and volumes lie within 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void preloadMusic(const std::filesystem::path& file) = 0;
    /// Replaces whatever music plays.
    virtual void playMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    /// False once a track that does not loop has ended; a paused track counts as playing.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Plays the file once. It keeps this volume to its end.
    virtual void playEffect(const std::filesystem::path& file, float volume) = 0;
};

/// The output of a device that has none.
class SilentOutput : public AudioOutput {
public:
    void preloadMusic(const std::filesystem::path&) override { }
    void playMusic(const std::filesystem::path&, bool loop) override { _playing = loop; }
    void stopMusic() override { _playing = false; }
    void setMusicPaused(bool) override { }
    bool isMusicPlaying() const override { return _playing; }
    void setMusicVolume(float) override { }
    void playEffect(const std::filesystem::path&, float) override { }

private:
    bool _playing = false;
};

} // namespace Engine
