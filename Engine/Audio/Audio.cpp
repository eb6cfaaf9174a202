/*
 * Turns sound names into paths through Files and hands them to the output; a name without a path
 * plays nothing. The music volume reaches the output at once, while the effects volume is only
 * stored and goes along with each later effect.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Storage/Files.h"

#include <algorithm>

namespace Engine {

void Audio::preloadMusic(const std::string& file)
{
    if (const auto path = _files.find(file))
        _output.preloadMusic(*path);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    if (const auto path = _files.require(file))
        _output.playMusic(*path, loop);
}

void Audio::setMusicVolume(float volume)
{
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    _output.setMusicVolume(_musicVolume);
}

void Audio::setEffectsVolume(float volume)
{
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::playEffect(const std::string& file)
{
    if (const auto path = _files.require(file))
        _output.playEffect(*path, _effectsVolume);
}

} // namespace Engine
