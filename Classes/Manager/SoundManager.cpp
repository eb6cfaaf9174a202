/*
 * Plays one music track at a time and short effects over it, with volumes scaled or silenced by
 * the player's settings. A change of track is a fade, a stop and a delayed `play`, in that order,
 * because `play` does nothing while music is still playing.
 */
#include "Classes/Manager/SoundManager.h"

#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Audio/Audio.h"

#include <algorithm>
#include <array>

namespace {

constexpr int FADE_STEPS = 10;
constexpr float CHANGE_SECONDS = 1;
constexpr std::array LOOPING_TRACKS{Sound::BGM_GAME, Sound::ROULETTE, Sound::BGM_GAME2, Sound::OPENING};

Engine::Audio& audio()
{
    return Director::get().audio();
}

} // namespace

bool SoundManager::init()
{
    for (const char* file : {Sound::BGM_STAGE_CLEAR, Sound::BGM_GAME, Sound::BGM_TITLE})
        audio().preloadMusic(file);
    return true;
}

void SoundManager::play(const char* file, float volume)
{
    _baseVolume = volume;
    const auto setting = static_cast<float>(DataManager::getInstance()->getBgmVolume());
    if (audio().isMusicPlaying())
        return;
    audio().setMusicVolume(volume * (setting / DataManager::FULL_VOLUME));
    audio().preloadMusic(file);
    // `count` compares addresses, not letters, so a copy of a looping track's name would play just
    // once.
    audio().playMusic(file, std::ranges::count(LOOPING_TRACKS, file) > 0);
}

void SoundManager::changeBackGroundMusic(const char* file, float volume)
{
    stopMusic(CHANGE_SECONDS);
    _baseVolume = volume;
    // The last fade step, which stops the old track, falls at 0.9 seconds, just ahead of this
    // start at 1.
    afterOnScene(CHANGE_SECONDS, [=, this] { play(file, volume); });
}

void SoundManager::stopMusic(float seconds)
{
    // From a volume of 0.3 the step is 0.03, taken at 0, 0.1 and so on up to 0.9 of `seconds`.
    const float step = audio().getMusicVolume() / FADE_STEPS;
    for (int i = 0; i < FADE_STEPS; ++i)
        afterOnScene(seconds * static_cast<float>(i) / FADE_STEPS, [=, this] { lowerMusic(step); });
}

void SoundManager::lowerMusic(float step)
{
    audio().setMusicVolume(audio().getMusicVolume() - step);
    Engine::log("%f", audio().getMusicVolume());
    if (++_fadeSteps < FADE_STEPS)
        return;
    // Back to 0, so that the next fade counts its own ten steps.
    _fadeSteps = 0;
    audio().stopMusic();
}

void SoundManager::pauseMusic()
{
    audio().pauseMusic();
}

void SoundManager::resumptionMusci()
{
    audio().resumeMusic();
}

void SoundManager::soundEffect(const char* file, float volume)
{
    if (DataManager::getInstance()->getSeVolume() == 0)
        return;
    audio().setEffectsVolume(volume);
    audio().playEffect(file);
}

void SoundManager::soundEffect(const char* file, float volume, float delay)
{
    // The name is copied because the caller's text may be gone when the delay ends.
    afterOnScene(delay, [this, file = std::string(file), volume] { soundEffect(file.c_str(), volume); });
}
