#pragma once

#include "Classes/Common/Singleton.h"
#include "Classes/Constants/SoundFiles.h"

/// The one place through which the game makes sound. Its fades and delays run on the current scene layer.
class SoundManager final : public Singleton<SoundManager> {
public:
    using fileName = SoundFiles;

    static constexpr float BGM_TITLE_VOLUME = 1.0f;
    static constexpr float BGM_GAME_VOLUME = 0.3f;
    static constexpr float BGM_GAME_VOLUME2 = 0.6f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.3f;
    static constexpr float BGM_CLEAR_VOLUME = 0.7f;
    static constexpr float BGM_MINI_GAME_1_VOLUME = 0.4f;
    static constexpr float BGM_MINI_GAME_2_VOLUME = 0.8f;
    static constexpr float ROULETTE = 0.1f;
    static constexpr float CRY_GIRL = 0.3f;
    static constexpr float OPENING = 1.0f;

    bool init() override;

    /// Starts the track unless music is playing. `file` must be the constant itself, not a copy of its text.
    void play(const char* file, float volume);
    /// Fades the music out, and starts the track a second from now.
    void changeBackGroundMusic(const char* file, float volume);
    /// Fades the music out in ten steps, then stops it.
    void stopMusic(float seconds = 1);
    void pauseMusic();
    void resumptionMusci();
    /// The volume that was last asked for, before the player's setting scales it.
    float getDefaultBgmVolume() const { return _baseVolume; }

    /// Silent while the player has effects switched off.
    void soundEffect(const char* file, float volume);
    void soundEffect(const char* file, float volume, float delay);

private:
    void lowerMusic(float step);

    float _baseVolume = 0;
    int _fadeSteps = 0;
};

using Sound = SoundManager::fileName;
