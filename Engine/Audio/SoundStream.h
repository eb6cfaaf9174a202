#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// A sound file, decoded as it is read, without the silence that its encoder added at either end.
class SoundStream {
public:
    /// Whatever the file holds, samples come at this rate, left and right in turn.
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;
    using Sample = std::int16_t;

    /// Null, and reported as a resource error, if the file is missing or holds no sound.
    static std::unique_ptr<SoundStream> open(const std::filesystem::path& file, bool loop);
    /// The whole file. Empty, and reported, where `open` would fail.
    static std::vector<Sample> decode(const std::filesystem::path& file);

    ~SoundStream();

    /// Returns how many samples it wrote: fewer than fit only at the end, which a loop never reaches.
    std::size_t read(std::span<Sample> samples);

private:
    class Decoder;

    explicit SoundStream(bool loop);
    bool refill();

    std::unique_ptr<Decoder> _decoder;
    std::span<const Sample> _unread;
    bool _loop;
};

} // namespace Engine
