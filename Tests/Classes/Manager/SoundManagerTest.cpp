/*
 * Plays tracks and effects through the sound manager and reads what reached the stage's host:
 * track name, loop flag, volume and the list of effects. Fades, track changes and delayed effects
 * run on the stage's clock, so the checks sit just before and just after the moment something is
 * due. The last test builds its own stage, because it needs a speaker that records pauses.
 */
#include "Classes/Manager/DataManager.h"
#include "Tests/Support/GameTest.h"

namespace {

class SoundManagerTest : public GameTest {
protected:
    void SetUp() override
    {
        stage.enterRoom();
        // A track left on from entering the room would make the tests' first play() go unheard.
        // Even a fade of no length needs the clock to move before the music is gone.
        sound().stopMusic(0);
        stage.wait(0.1);
        ASSERT_TRUE(stage.host().music.empty());
    }

    static SoundManager& sound() { return *SoundManager::getInstance(); }
    float volume() { return stage.host().musicVolume; }
};

TEST_F(SoundManagerTest, MusicStartsOnlyWhenNoneIsPlayingScaledByTheSetting)
{
    sound().play(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    EXPECT_EQ(stage.host().music, "bgm_game.mp3");
    EXPECT_TRUE(stage.host().musicLoops);
    EXPECT_FLOAT_EQ(volume(), 0.3f);

    // The running track keeps its name and its 0.3, yet the default volume reads 0.7 afterwards: a
    // refused play() can still change what getDefaultBgmVolume() returns.
    sound().play(Sound::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    EXPECT_EQ(stage.host().music, "bgm_game.mp3");
    EXPECT_FLOAT_EQ(volume(), 0.3f);
    EXPECT_FLOAT_EQ(sound().getDefaultBgmVolume(), 0.7f);

    // The constant decides whether a track loops, not its text.
    const std::pair<const char*, bool> tracks[] = {
        {Sound::BGM_GAME2, true}, {Sound::BGM_GINGER, false}, {Sound::OPENING, true}, {Sound::BGM_STAGE_CLEAR, false}};
    DataManager::getInstance()->saveBgmVolume(0);
    for (const auto& [track, loops] : tracks) {
        // Emptying the host's track name lets the next play() start. The expected loop flag flips
        // from row to row, so one left over from the row before would fail.
        stage.host().music.clear();
        sound().play(track, 1);
        EXPECT_EQ(stage.host().musicLoops, loops) << track;
        EXPECT_EQ(volume(), 0) << "silent, but playing";
    }
}

TEST_F(SoundManagerTest, AFadeTakesTenEvenStepsAndStopsTheMusic)
{
    sound().play(Sound::BGM_GAME, 1);
    sound().stopMusic(2);
    // The steps come at 0, 0.2, ... 1.8 s: look between them.
    std::vector<float> volumes;
    stage.wait(0.1);
    for (int tenth = 0; tenth < 10; ++tenth) {
        volumes.push_back(volume());
        // This look comes at 0.1 + 8 * 0.2 = 1.7 s, after nine steps; the tenth, at 1.8 s, is the
        // one that stops the track.
        if (tenth == 8) {
            EXPECT_FALSE(stage.host().music.empty());
        }
        stage.wait(0.2);
    }
    EXPECT_THAT(volumes,
                testing::Pointwise(testing::FloatNear(0.001f),
                                   std::vector<float>{0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0}));
    EXPECT_TRUE(stage.host().music.empty());

    // Two fades at once count their steps together: the tenth, five of each, stops the music halfway, and the
    // rest stop it once more.
    sound().play(Sound::BGM_GAME, 0.5f);
    sound().stopMusic(1);
    sound().stopMusic(1);
    // Both fades step at 0, 0.1, 0.2 and 0.3 s and take 0.05 each time: eight steps leave 0.5 -
    // 0.4 = 0.1. The pair at 0.4 s makes ten.
    stage.wait(0.35);
    EXPECT_NEAR(volume(), 0.1f, 0.001f);
    EXPECT_FALSE(stage.host().music.empty());
    stage.wait(0.1);
    EXPECT_TRUE(stage.host().music.empty());
    EXPECT_NEAR(volume(), 0, 0.001f);
    // Lets the leftover steps, which run until 0.9 s, pass before the next track starts; they
    // would stop it too.
    stage.wait(0.6);

    // Afterwards the count is back at naught, so the next fade again takes all ten steps.
    sound().play(Sound::BGM_GAME, 0.5f);
    EXPECT_FLOAT_EQ(volume(), 0.5f);
    sound().stopMusic(1);
    stage.wait(0.85);
    EXPECT_NEAR(volume(), 0.05f, 0.001f);
    EXPECT_FALSE(stage.host().music.empty());
    stage.wait(0.1);
    EXPECT_TRUE(stage.host().music.empty());
}

TEST_F(SoundManagerTest, ChangingTracksFadesOutAndStartsTheNextASecondLater)
{
    sound().play(Sound::BGM_GAME, 1);
    sound().changeBackGroundMusic(Sound::BGM_GAME2, SoundManager::BGM_GAME_VOLUME2);
    // The new default holds at once, while the old track is still fading.
    EXPECT_FLOAT_EQ(sound().getDefaultBgmVolume(), 0.6f);
    stage.wait(0.95);
    EXPECT_TRUE(stage.host().music.empty());
    stage.wait(0.1);
    EXPECT_EQ(stage.host().music, "bgm_ginger.mp3");
    EXPECT_FLOAT_EQ(volume(), 0.6f);
}

TEST_F(SoundManagerTest, EffectsFollowTheSwitchAsItIsWhenTheyPlay)
{
    effects();
    sound().soundEffect(Sound::ITEM_GET, 0.4f);
    sound().soundEffect(Sound::ITEM_GET, 2.0f);
    ASSERT_EQ(stage.host().effects.size(), 2u);
    EXPECT_FLOAT_EQ(stage.host().effects[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(stage.host().effects[1].volume, 1) << "kept within 0 to 1";
    effects();

    // The third argument delays the effect by half a second. The switch goes off in between, so
    // nothing is heard; below, an effect asked for while it is off sounds because it is on again
    // when due.
    sound().soundEffect(Sound::PAPER, 1, 0.5f);
    DataManager::getInstance()->saveSeVolume(0);
    sound().soundEffect(Sound::TRASH, 1);
    stage.wait(0.6);
    EXPECT_THAT(effects(), IsEmpty());

    sound().soundEffect(Sound::PAPER, 1, 0.5f);
    DataManager::getInstance()->saveSeVolume(100);
    stage.wait(0.6);
    EXPECT_THAT(effects(), ElementsAre("paper-take2.mp3"));
}

/// Hears when the music is held and let go.
struct PauseListener final : Engine::SilentOutput {
    void setMusicPaused(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

TEST(SoundManager, HoldsTheMusicAndLetsItGoOn)
{
    PauseListener speaker;
    // The speaker is declared first so that it outlives the stage that holds a pointer to it.
    Stage stage({.speaker = &speaker});
    stage.enterRoom();
    speaker.pauses.clear();
    SoundManager::getInstance()->pauseMusic();
    SoundManager::getInstance()->resumptionMusci();
    EXPECT_THAT(speaker.pauses, ElementsAre(true, false));
}

} // namespace
