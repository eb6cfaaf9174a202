/*
 * Checks the sound files themselves and then what the mixer makes of them. The files are decoded
 * and measured for level, format, size and loop seams. The mixer tests plug in a tape where a
 * sound card would be: playing starts sounds, recording lets time pass, and the finished recording
 * is searched for the decoded files at their expected volumes. The last test does the same with
 * the whole game, whose taps and settings start and silence the sounds.
 */
#include "Engine/Core/Log.h"
#include "Engine/Storage/Disk.h"
#include "Engine/Storage/Files.h"
#include "Tests/Support/GameTest.h"
#include "Tests/Support/Tape.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using Engine::MixerOutput, Engine::SoundStream;
using Samples = std::vector<SoundStream::Sample>;

// Used as a number of samples, so SECOND / 100 spans a hundredth of a second of them.
constexpr int SECOND = Tape::SECOND;
constexpr int FULL_SCALE = 32767;

fs::path sound(const std::string& name)
{
    return sourcePath("Assets/Sound") / name;
}

/// The largest step from one sample of a channel to its next: a click stands out as one.
int steepest(std::span<const SoundStream::Sample> samples)
{
    int step = 0;
    // Samples of the channels alternate, so each is compared with the one CHANNELS before it; its
    // direct neighbour may belong to another channel. With no more samples than channels the
    // result is 0.
    for (std::size_t i = SoundStream::CHANNELS; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - SoundStream::CHANNELS]));
    return step;
}

TEST(ShippedSounds, AreAudibleLeaveHeadroomAndEffectsStartAtOnce)
{
    // Music whose name lacks the "bgm_" prefix. A new tune must be listed here, or it is held to
    // the stricter rules for effects.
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
        // This must be an ASSERT: the first hundredth of a second is cut from these samples below,
        // which needs at least that many.
        ASSERT_GT(samples.size(), SECOND / 10);
        // The peak must lie above 1638 and, on the next check, below about 27852 for music or
        // 22937 for an effect.
        EXPECT_GT(Tape::peak(samples), FULL_SCALE / 20);
        // An effect leaves room for the music under it.
        EXPECT_LT(Tape::peak(samples), FULL_SCALE * (isMusic ? 0.85 : 0.7));
        if (!isMusic) {
            // An effect with a peak of 15000 must pass 500 within its first hundredth of a second,
            // or it would seem to lag behind the tap.
            EXPECT_GT(Tape::peak(std::span(samples).first(SECOND / 100)), Tape::peak(samples) / 30) << "starts late";
        }
    }
    // Both formats must have turned up, so that neither goes unchecked. The set is sorted, which
    // fixes this order.
    EXPECT_THAT(formats, ElementsAre(".m4a", ".mp3"));
}

TEST(ShippedSounds, AreWhatTheirNamesSayAndFitTheirBudget)
{
    std::uintmax_t total = 0;
    for (const fs::path& file : fs::directory_iterator(sound(""))) {
        const auto bytes = Engine::Disk::read(file).value_or("");
        SCOPED_TRACE(file.filename().string());
        // An MPEG audio frame opens with eleven set bits: 0xff and the top three bits of the next
        // byte, hence the mask 0xe0. Without the casts a signed char would make 0xff compare as
        // -1.
        if (file.extension() == ".mp3") {
            // A tag, or straight away the first frame's sync bits.
            EXPECT_TRUE(bytes.starts_with("ID3")
                        || (bytes.size() > 1 && uint8_t(bytes[0]) == 0xff && (uint8_t(bytes[1]) & 0xe0) == 0xe0));
        } else if (file.extension() == ".m4a") {
            // An MP4 file opens with the four-byte size of its first box, and the box's type
            // follows.
            EXPECT_EQ(bytes.substr(4, 4), "ftyp");
            EXPECT_NE(bytes.find("mp4a"), std::string::npos) << "holds no AAC";
        } else {
            // Skips the sum as well, so other files do not count towards the budget.
            continue;
        }
        total += bytes.size();
    }
    EXPECT_LE(total, 8'000'000u);
}

TEST(ShippedSounds, LoopsKeepTheBeatAndHaveNoSeam)
{
    const struct {
        const char* name;
        double beats, beatsPerMinute;
    } loops[] = {{"opening.mp3", 72, 90}, {"bgm_game.mp3", 128, 96}, {"bgm_ginger.mp3", 128, 112}};

    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.name);
        // 72 beats at 90 a minute last 48 seconds, and 128 at 96 last 80. 128 at 112 give 68.57,
        // so the length is rounded to whole frames before it is multiplied by the channels;
        // otherwise the seam could fall between the channels of one frame.
        const auto length =
            std::lround(loop.beats * 60 / loop.beatsPerMinute * SoundStream::RATE) * SoundStream::CHANNELS;
        const auto stream = SoundStream::open(sound(loop.name), true);
        ASSERT_TRUE(stream);
        // Two rounds and one second more, so that a full second follows the second seam too.
        Samples samples(2 * length + SECOND);
        ASSERT_EQ(stream->read(samples), samples.size());

        const std::span all(samples);
        for (const auto seam : {length, 2 * length}) {
            // Silence that an encoder puts around an MP3 would shift what follows the seam, and
            // the samples would no longer equal the beginning.
            EXPECT_TRUE(std::ranges::equal(all.first(SECOND), all.subspan(seam, SECOND))) << "padding was played";
            const int reach = SECOND / 100;
            // The music's own steepest step close to the seam is the measure, since a fixed limit
            // would not suit both loud and quiet passages.
            const int nearby = std::max(steepest(all.subspan(seam - reach, reach)), steepest(all.subspan(seam, reach)));
            // One frame from each side of the seam: the step between them must not stand out from
            // its surroundings.
            EXPECT_LE(steepest(all.subspan(seam - SoundStream::CHANNELS, 2 * SoundStream::CHANNELS)), nearby);
        }
    }
}

/// Plays into a file in place of a sound card.
class MixerOutputTest : public testing::Test {
protected:
    // Each test must call this first, as output is null until then.
    void plugIn(const char* driver) { output = &tape.plugIn(driver); }
    void record(int seconds) const { tape.record(seconds); }
    Samples recording() { return tape.recording(); }

    // Declared before the listener and the tape, and so destroyed after them: the listener writes
    // here for as long as it lives.
    std::vector<std::string> errors;
    Engine::LogListener listener{[this](Engine::LogLevel level, const std::string& line) {
        if (level != Engine::LogLevel::Diagnostic)
            errors.push_back(line);
    }};
    Tape tape;
    // Initialised from the tape, so it must be declared after it.
    const fs::path folder = tape.folder();
    MixerOutput* output = nullptr;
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
    // Not const, because the music is subtracted from it in place before the effects are looked
    // for.
    Samples recorded = recording();

    // Taking the music away must leave the effects.
    ASSERT_TRUE(Tape::takeAway(recorded, SoundStream::decode(sound("bgm_game.mp3")), 0.3f));
    EXPECT_FALSE(Tape::find(recorded, SoundStream::decode(sound("drawer-open1.m4a")), 0.5f).empty());
    EXPECT_FALSE(Tape::find(recorded, SoundStream::decode(sound("correct.mp3")), 1).empty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MixerOutputTest, MusicPlaysUntilItEndsUnlessItLoopsOrIsPaused)
{
    const auto shortTune = sound("recorder.mp3");
    plugIn("disk");
    output->playMusic(shortTune, false);
    // The tune is shorter than this, so it has ended; below, twice the time does not end it when
    // it loops.
    record(2);
    EXPECT_FALSE(output->isMusicPlaying());

    output->playMusic(shortTune, true);
    record(4);
    EXPECT_TRUE(output->isMusicPlaying());
    output->stopMusic();
    EXPECT_FALSE(output->isMusicPlaying());

    output->playMusic(sound("stageclear.mp3"), false);
    output->setMusicPaused(true);
    // Paused music still counts as playing. The tune lasts less than 13 seconds, as the second
    // wait shows, so it would have ended here had the pause not held it.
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
    // Volume zero must not stop the tune, just make it inaudible.
    EXPECT_TRUE(output->isMusicPlaying());
    EXPECT_EQ(Tape::peak(recording()), 0);
}

TEST_F(MixerOutputTest, WithoutASoundCardNothingFailsOrWaitsForEver)
{
    plugIn("no such driver");
    output->playEffect(sound("dial.m4a"), 1);
    output->playMusic(sound("bgm_game.mp3"), true);
    // With no device to play on, looping music still counts as playing, while a tune played once
    // is over immediately, so whoever waits for its end can go on.
    EXPECT_TRUE(output->isMusicPlaying());
    output->playMusic(sound("stageclear.mp3"), false);
    EXPECT_FALSE(output->isMusicPlaying());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(MixerOutputTest, ABrokenFileIsReportedByName)
{
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is played.
    std::ofstream(folder / "words.mp3") << "These are no samples.";
    std::ofstream(folder / "empty.m4a").flush();
    plugIn("dummy");
    for (const char* name : {"missing.mp3", "words.mp3", "empty.m4a"}) {
        // Cleared for each name, so that the two lines expected below are one from the effect and
        // one from the music.
        errors.clear();
        output->playEffect(folder / name, 1);
        output->playMusic(folder / name, true);
        EXPECT_FALSE(output->isMusicPlaying());
        EXPECT_THAT(errors, ElementsAre(testing::HasSubstr(name), testing::HasSubstr(name)));
    }
}

/// The real game, heard through the mixer and SDL's own driver, as a player's sound card would hear it.
TEST(GameSound, MusicUnderEffectsAndSilenceWithBothSwitchesOff)
{
    // Declared before the stage, which is handed a pointer to its output and must not outlive it.
    Tape tape;
    StageOptions options;
    options.speaker = &tape.plugIn();
    Stage stage(options);
    auto& host = stage.host();
    // Hands over the effects noted since the last call and leaves the list empty.
    const auto played = [&] { return std::exchange(host.effects, {}); };

    stage.enterRoom();
    const float musicVolume = host.musicVolume;
    ASSERT_EQ(host.music, "bgm_game.mp3");
    tape.record(1.5);
    // Drops what entering the room has played, so that the list holds the tap's effect alone.
    played();
    stage.tap("footer/right");
    const auto effect = played();
    ASSERT_EQ(effect.size(), 1u);
    tape.record(1.5);
    // Up to here the music has run at one volume, which the subtraction below relies on.
    const auto switching = tape.length();

    stage.open("SettingLayer");
    stage.settle();
    stage.tap("SettingLayer.csb/bgm");
    stage.tap("SettingLayer.csb/se");
    stage.tap("SettingLayer.csb/close");
    stage.settle();
    // Long enough for the switch's own click to end.
    tape.record(1);
    const auto silent = tape.length();
    stage.tap("footer/right");
    stage.tap("footer/left");
    tape.record(1.5);
    // The switch silences the music but does not take it off.
    EXPECT_EQ(host.music, "bgm_game.mp3");

    auto recorded = tape.recording();
    // The quiet end must be copied before the resize below cuts it off.
    Tape::Samples quiet(recorded.begin() + std::ptrdiff_t(silent), recorded.end());
    recorded.resize(switching);
    EXPECT_EQ(Tape::peak(quiet), 0);

    const auto music = SoundStream::decode(*Director::get().files().find("bgm_game.mp3"));
    const auto musicAlone = float(Tape::peak(std::span(music).first(Tape::SECOND))) * musicVolume;
    // Makes sure that the music is loud enough for the comparison with the tap to mean something.
    EXPECT_GT(musicAlone, 1000);
    ASSERT_TRUE(Tape::takeAway(recorded, music, musicVolume));
    const auto sound = SoundStream::decode(*Director::get().files().find(effect[0].file));
    const auto heard = Tape::find(recorded, sound, effect[0].volume);
    ASSERT_FALSE(heard.empty()) << effect[0].file << " is not heard";
    // The tap stands out over the music.
    EXPECT_GT(float(Tape::peak(heard)), musicAlone);
    EXPECT_THAT(stage.errors(), IsEmpty());
}

} // namespace
