/*
 * Plays sound through an SDL audio driver chosen by environment variables, and reads back what the
 * "disk" driver wrote. The raw samples go to one file in a temporary folder named after the
 * process, and the output that writes them is closed and reopened around each use. The length of
 * that file is the only clock here: waiting means watching it grow. Once the recording is in
 * memory, the static helpers match it against source tracks sample by sample.
 */
#include "Tests/Support/Tape.h"

#include <algorithm>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using Engine::SoundStream;

Tape::Tape()
    : _folder(fs::temp_directory_path() / ("lumbervale-tape-" + std::to_string(getpid())))
    , _file(_folder / "tape.raw")
{
    fs::create_directories(_folder);
    setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
    // Milliseconds per buffer of 23 ms.
    setenv("SDL_DISKAUDIODELAY", "2", 1);
}

Tape::~Tape()
{
    // The output closes before its folder goes, as it may still be writing there.
    _output.reset();
    for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
        unsetenv(name);
    fs::remove_all(_folder);
}

Engine::MixerOutput& Tape::plugIn(const char* driver)
{
    _output.reset();
    setenv("SDL_AUDIODRIVER", driver, 1);
    return _output.emplace();
}

std::size_t Tape::length() const
{
    // A file that cannot be measured, such as one not yet created, counts as empty, so `record`
    // can start waiting before the first buffer is written.
    std::error_code none;
    const auto bytes = fs::file_size(_file, none);
    return none ? 0 : bytes / sizeof(SoundStream::Sample);
}

void Tape::record(double seconds) const
{
    const auto goal = length() + static_cast<std::size_t>(seconds * SECOND);
    while (length() < goal)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Tape::Samples Tape::recording()
{
    // The file has its final length only once the output is closed, so this comes before
    // `length()`.
    _output.reset();
    Samples samples(length());
    std::ifstream(_file, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(SoundStream::Sample)));
    return samples;
}

std::span<SoundStream::Sample> Tape::find(Samples& recorded, std::span<const SoundStream::Sample> part, float volume)
{
    // A source sample of 101 at volume 0.5 gives 50.5, so both 50 and 51 match.
    const auto found = std::search(recorded.begin(), recorded.end(), part.begin(), part.end(),
                                   [=](int heard, int source) { return std::abs(heard - source * volume) <= 1; });
    if (found == recorded.end())
        return {};
    return {found, part.size()};
}

bool Tape::takeAway(Samples& recorded, const Samples& track, float volume)
{
    const std::size_t skipped = SECOND / 10;
    // The track must hold at least 1.1 seconds, as `subspan` does not check its range.
    const auto heard = find(recorded, std::span(track).subspan(skipped, SECOND), volume);
    if (heard.empty())
        return false;
    const std::span rest(recorded.begin() + (heard.data() - recorded.data()), recorded.end());
    // The first sample of `rest` is sample `skipped` of the track, and the modulo starts the track
    // over at its end. What lies before the match stays as it was.
    for (std::size_t i = 0; i < rest.size(); ++i)
        rest[i] -= SoundStream::Sample(track[(i + skipped) % track.size()] * volume);
    return true;
}

int Tape::peak(std::span<const SoundStream::Sample> samples)
{
    int highest = 0;
    for (const int sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}
