#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/SoundStream.h"

#include <map>
#include <mutex>

namespace Engine {

/// Plays through the sound card, or stays silent if there is none. Only one may live at a time.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override;

    /// Music is decoded on the sound card's thread as it plays, so there is nothing to do ahead.
    void preloadMusic(const std::filesystem::path&) override { }
    void playMusic(const std::filesystem::path& file, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void playEffect(const std::filesystem::path& file, float volume) override;

private:
    struct Effect;

    void replaceMusic(std::unique_ptr<SoundStream> music);
    void mixMusic(std::span<SoundStream::Sample> samples);

    bool _hasDevice = false;
    std::map<std::filesystem::path, std::unique_ptr<Effect>> _effects;

    /// Guards the members below it, which the sound card's thread uses too.
    mutable std::mutex _musicMutex;
    std::unique_ptr<SoundStream> _music;
    bool _musicPaused = false;
    float _musicVolume = 1;
    float _musicGain = 0;
};

} // namespace Engine
