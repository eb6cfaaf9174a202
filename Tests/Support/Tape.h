#pragma once

#include "Engine/Audio/MixerOutput.h"

#include <optional>
#include <span>

/// A sound card that plays into a file: SDL's "disk" driver, a little faster than real time.
class Tape {
public:
    using Samples = std::vector<Engine::SoundStream::Sample>;
    static constexpr int SECOND = Engine::SoundStream::RATE * Engine::SoundStream::CHANNELS;

    Tape();
    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;
    ~Tape();

    /// Opens the output anew on that SDL audio driver. Only "disk" records.
    Engine::MixerOutput& plugIn(const char* driver = "disk");
    /// A folder that lasts as long as the tape.
    const std::filesystem::path& folder() const { return _folder; }

    /// How many samples the tape holds so far.
    std::size_t length() const;
    /// Waits until the tape has grown by that much sound, however long that takes.
    void record(double seconds) const;
    /// Closes the output and gives back all that it played.
    Samples recording();

    /// Where a recording holds the part at that volume, give or take the rounding; empty if nowhere.
    static std::span<Engine::SoundStream::Sample> find(Samples& recorded,
                                                       std::span<const Engine::SoundStream::Sample> part, float volume);
    /// Takes a looping track away from the recording, from where it is heard at that volume on; false if nowhere.
    /// What the track's start hides is looked for a tenth of a second in, past its fade.
    static bool takeAway(Samples& recorded, const Samples& track, float volume);
    static int peak(std::span<const Engine::SoundStream::Sample> samples);

private:
    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::optional<Engine::MixerOutput> _output;
};
