#include "Engine/Audio/MixerOutput.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

using Sample = SoundStream::Sample;

/// 23 ms: a tap sounds at once, and a busy machine still keeps up.
constexpr int BUFFER_FRAMES = 1024;
constexpr int EFFECT_CHANNELS = 32;
constexpr int ALL_CHANNELS = -1;
/// The music's gain takes 10 ms from silence to full, since a jump would click.
constexpr float GAIN_STEP = 1 / (0.01f * SoundStream::RATE * SoundStream::CHANNELS);

/// For as long as it lives, standard error goes nowhere. The sound libraries write their complaints about a missing
/// card there directly, line after line; SDL reports the one that counts.
class QuietStandardError {
public:
    QuietStandardError()
        : _saved(dup(STDERR_FILENO))
    {
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

    ~QuietStandardError()
    {
        if (_saved < 0)
            return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

bool openDevice()
{
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // No change of format is allowed: SDL converts for a card that wants another.
    if (Mix_OpenAudioDevice(SoundStream::RATE, AUDIO_S16SYS, SoundStream::CHANNELS, BUFFER_FRAMES, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

struct MixerOutput::Effect {
    explicit Effect(const std::filesystem::path& file)
        : samples(SoundStream::decode(file))
    {
        chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
        chunk.alen = Uint32(samples.size() * sizeof(Sample));
        chunk.volume = MIX_MAX_VOLUME;
    }

    std::vector<Sample> samples;
    Mix_Chunk chunk{};
};

MixerOutput::MixerOutput()
    : _hasDevice(openDevice())
{
    if (!_hasDevice) {
        log("Playing without sound: %s", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    const auto mix = [](void* self, Uint8* bytes, int size) {
        static_cast<MixerOutput*>(self)->mixMusic({reinterpret_cast<Sample*>(bytes), size / sizeof(Sample)});
    };
    Mix_HookMusic(mix, this);
}

MixerOutput::~MixerOutput()
{
    if (!_hasDevice)
        return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::playMusic(const std::filesystem::path& file, bool loop)
{
    auto music = SoundStream::open(file, loop);
    // With no card to read it to its end, a track that plays once would block the next for ever.
    replaceMusic(_hasDevice || loop ? std::move(music) : nullptr);
}

void MixerOutput::stopMusic()
{
    replaceMusic(nullptr);
}

void MixerOutput::setMusicPaused(bool paused)
{
    const std::lock_guard lock(_musicMutex);
    _musicPaused = paused;
}

bool MixerOutput::isMusicPlaying() const
{
    const std::lock_guard lock(_musicMutex);
    return _music != nullptr;
}

void MixerOutput::setMusicVolume(float volume)
{
    const std::lock_guard lock(_musicMutex);
    _musicVolume = volume;
}

void MixerOutput::playEffect(const std::filesystem::path& file, float volume)
{
    auto& effect = _effects[file];
    if (!effect)
        effect = std::make_unique<Effect>(file);
    if (!_hasDevice || effect->samples.empty())
        return;
    int channel = Mix_GroupAvailable(ALL_CHANNELS);
    if (channel < 0)
        channel = std::max(0, Mix_GroupOldest(ALL_CHANNELS));
    Mix_Volume(channel, int(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(channel, &effect->chunk, 0);
}

void MixerOutput::replaceMusic(std::unique_ptr<SoundStream> music)
{
    const std::lock_guard lock(_musicMutex);
    _music = std::move(music);
    _musicPaused = false;
    _musicGain = 0;
}

void MixerOutput::mixMusic(std::span<Sample> samples)
{
    const std::lock_guard lock(_musicMutex);
    if (!_music || _musicPaused)
        return;
    const auto count = _music->read(samples);
    for (auto& sample : samples.first(count)) {
        _musicGain = std::clamp(_musicVolume, _musicGain - GAIN_STEP, _musicGain + GAIN_STEP);
        sample = Sample(float(sample) * _musicGain);
    }
    if (count < samples.size())
        _music.reset();
}

} // namespace Engine
