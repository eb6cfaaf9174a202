#include "Engine/Audio/MixerOutput.h"
#include "Engine/Core/Log.h"
#include "Tests/Support/GameTest.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::MixerOutput, Engine::SoundStream;
using Samples = std::vector<SoundStream::Sample>;

constexpr int SECOND = SoundStream::RATE * SoundStream::CHANNELS;
constexpr int FULL_SCALE = 32767;

fs::path sound(const std::string& name)
{
    return sourcePath("Assets/Sound") / name;
}

int peak(std::span<const SoundStream::Sample> samples)
{
    int highest = 0;
    for (const int sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

/// The largest step from one sample of a channel to its next: a click stands out as one.
int steepest(std::span<const SoundStream::Sample> samples)
{
    int step = 0;
    for (std::size_t i = SoundStream::CHANNELS; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - SoundStream::CHANNELS]));
    return step;
}

TEST(ShippedSounds, AreAudibleLeaveHeadroomAndEffectsStartAtOnce)
{
    const std::set<std::string> otherMusic{"opening.mp3", "stageclear.mp3", "drum-roll1.mp3"};
    std::set<std::string> formats;
    for (const fs::path& file : fs::directory_iterator(sound(""))) {
        if (file.extension() != ".mp3" && file.extension() != ".m4a")
            continue;
        formats.insert(file.extension());
        const std::string name = file.filename();
        SCOPED_TRACE(name);
        const bool isMusic = name.starts_with("bgm_") || otherMusic.contains(name);
        const Samples samples = SoundStream::decode(file);
        ASSERT_GT(samples.size(), SECOND / 10);
        EXPECT_GT(peak(samples), FULL_SCALE / 20);
        // An effect leaves room for the music under it.
        EXPECT_LT(peak(samples), FULL_SCALE * (isMusic ? 0.85 : 0.7));
        if (!isMusic) {
            EXPECT_GT(peak(std::span(samples).first(SECOND / 100)), peak(samples) / 30) << "starts late";
        }
    }
    EXPECT_THAT(formats, ElementsAre(".m4a", ".mp3"));
}

TEST(ShippedSounds, LoopsKeepTheBeatAndHaveNoSeam)
{
    const struct {
        const char* name;
        double beats, beatsPerMinute;
    } loops[] = {{"opening.mp3", 72, 90}, {"bgm_game.mp3", 128, 96}, {"bgm_ginger.mp3", 128, 112}};

    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.name);
        const auto length =
            std::lround(loop.beats * 60 / loop.beatsPerMinute * SoundStream::RATE) * SoundStream::CHANNELS;
        const auto stream = SoundStream::open(sound(loop.name), true);
        ASSERT_TRUE(stream);
        Samples samples(2 * length + SECOND);
        ASSERT_EQ(stream->read(samples), samples.size());

        const std::span all(samples);
        for (const auto seam : {length, 2 * length}) {
            EXPECT_TRUE(std::ranges::equal(all.first(SECOND), all.subspan(seam, SECOND))) << "padding was played";
            const int reach = SECOND / 100;
            const int nearby = std::max(steepest(all.subspan(seam - reach, reach)), steepest(all.subspan(seam, reach)));
            EXPECT_LE(steepest(all.subspan(seam - SoundStream::CHANNELS, 2 * SoundStream::CHANNELS)), nearby);
        }
    }
}

/// Plays into a file in place of a sound card.
class MixerOutputTest : public testing::Test {
protected:
    MixerOutputTest()
    {
        fs::create_directories(folder);
        setenv("SDL_DISKAUDIOFILE", tape.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }

    ~MixerOutputTest() override
    {
        output.reset();
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(name);
        fs::remove_all(folder);
    }

    void plugIn(const char* driver)
    {
        output.reset();
        setenv("SDL_AUDIODRIVER", driver, 1);
        output.emplace();
    }

    /// Waits until the tape has grown by that much sound, however long that takes.
    void record(int seconds) const
    {
        const auto goal = file_size(tape) + seconds * SECOND * sizeof(SoundStream::Sample);
        while (file_size(tape) < goal)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    Samples recording()
    {
        output.reset();
        Samples samples(file_size(tape) / sizeof(SoundStream::Sample));
        std::ifstream(tape, std::ios::binary).read(reinterpret_cast<char*>(samples.data()), file_size(tape));
        return samples;
    }

    /// Where a recording holds the part at that volume, give or take the rounding; empty if nowhere.
    static auto find(Samples& recorded, std::span<const SoundStream::Sample> part, float volume)
    {
        return std::ranges::search(recorded, part,
                                   [=](int heard, int source) { return std::abs(heard - source * volume) <= 1; });
    }

    const fs::path folder = fs::temp_directory_path() / ("lumbervale-sound-" + std::to_string(getpid()));
    const fs::path tape = folder / "tape.raw";
    std::vector<std::string> errors;
    Engine::LogListener listener{[this](Engine::LogLevel level, const std::string& line) {
        if (level != Engine::LogLevel::Diagnostic)
            errors.push_back(line);
    }};
    std::optional<MixerOutput> output;
};

TEST_F(MixerOutputTest, EffectsSoundOverTheMusicEachAtItsOwnVolume)
{
    plugIn("disk");
    output->setMusicVolume(0.3f);
    output->playMusic(sound("bgm_game.mp3"), true);
    record(2);
    output->playEffect(sound("drawer-open1.m4a"), 0.5f);
    record(2);
    output->playEffect(sound("correct.mp3"), 1);
    record(3);
    Samples recorded = recording();

    // Taking the music away must leave the effects.
    const Samples track = SoundStream::decode(sound("bgm_game.mp3"));
    const auto music = std::span(track).subspan(SECOND / 10);
    const auto heard = find(recorded, music.first(SECOND), 0.3f);
    ASSERT_FALSE(heard.empty());
    const std::span rest(heard.begin(), recorded.end());
    for (std::size_t i = 0; i < rest.size(); ++i)
        rest[i] -= SoundStream::Sample(track[(i + SECOND / 10) % track.size()] * 0.3f);
    EXPECT_FALSE(find(recorded, SoundStream::decode(sound("drawer-open1.m4a")), 0.5f).empty());
    EXPECT_FALSE(find(recorded, SoundStream::decode(sound("correct.mp3")), 1).empty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MixerOutputTest, MusicPlaysUntilItEndsUnlessItLoopsOrIsPaused)
{
    const auto shortTune = sound("recorder.mp3");
    plugIn("disk");
    output->playMusic(shortTune, false);
    record(2);
    EXPECT_FALSE(output->isMusicPlaying());

    output->playMusic(shortTune, true);
    record(4);
    EXPECT_TRUE(output->isMusicPlaying());
    output->stopMusic();
    EXPECT_FALSE(output->isMusicPlaying());

    output->playMusic(sound("stageclear.mp3"), false);
    output->setMusicPaused(true);
    record(13);
    EXPECT_TRUE(output->isMusicPlaying());
    output->setMusicPaused(false);
    record(13);
    EXPECT_FALSE(output->isMusicPlaying());
}

TEST_F(MixerOutputTest, MusicAtVolumeZeroRunsInSilence)
{
    plugIn("disk");
    output->setMusicVolume(0);
    output->playMusic(sound("bgm_game.mp3"), true);
    record(1);
    EXPECT_TRUE(output->isMusicPlaying());
    EXPECT_EQ(peak(recording()), 0);
}

TEST_F(MixerOutputTest, WithoutASoundCardNothingFailsOrWaitsForEver)
{
    plugIn("no such driver");
    output->playEffect(sound("dial.m4a"), 1);
    output->playMusic(sound("bgm_game.mp3"), true);
    EXPECT_TRUE(output->isMusicPlaying());
    output->playMusic(sound("stageclear.mp3"), false);
    EXPECT_FALSE(output->isMusicPlaying());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MixerOutputTest, ABrokenFileIsReportedByName)
{
    std::ofstream(folder / "words.mp3") << "These are no samples.";
    std::ofstream(folder / "empty.m4a").flush();
    plugIn("dummy");
    for (const char* name : {"missing.mp3", "words.mp3", "empty.m4a"}) {
        errors.clear();
        output->playEffect(folder / name, 1);
        output->playMusic(folder / name, true);
        EXPECT_FALSE(output->isMusicPlaying());
        EXPECT_THAT(errors, ElementsAre(testing::HasSubstr(name), testing::HasSubstr(name)));
    }
}

} // namespace
