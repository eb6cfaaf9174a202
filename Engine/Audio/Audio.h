#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <string>

namespace Engine {

class Files;

/// The audio player as the game sees it: sounds go by their bare names, and volumes are kept within 0 to 1.
class Audio {
public:
    Audio(const Files& files, AudioOutput& output)
        : _files(files)
        , _output(output)
    {
    }

    /// Only a hint: a file that cannot be found yet is loaded when it is played.
    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic() { _output.stopMusic(); }
    void pauseMusic() { _output.setMusicPaused(true); }
    void resumeMusic() { _output.setMusicPaused(false); }
    bool isMusicPlaying() const { return _output.isMusicPlaying(); }
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }

    /// The volume of the effects that follow.
    void setEffectsVolume(float volume);
    void playEffect(const std::string& file);

private:
    const Files& _files;
    AudioOutput& _output;
    float _musicVolume = 1;
    float _effectsVolume = 1;
};

} // namespace Engine
