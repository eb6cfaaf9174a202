/*
 * Plays a short film on a simulated clock and checks which frame is due, where it is drawn and
 * what remains after the end. The fixture puts the player into the room's layer, and stage.wait()
 * moves the time on. Files without a film must be reported once and leave the player idle.
 */
#include "Engine/Video/VideoPlayer.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Texture.h"
#include "Tests/Support/GameTest.h"

#include <set>

namespace {

using Engine::VideoPlayer;

class VideoPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The room has to be entered first, as the player is added to the current scene's layer.
        stage.enterRoom();
        video->setContentSize({640, 1136});
        video->setAnchorPoint({0, 0});
        currentSceneLayer()->addChild(video);
    }

    Stage stage;
    Ptr<VideoPlayer> video = make<VideoPlayer>();
};

TEST_F(VideoPlayerTest, ShowsThePictureDueByTheClockCentredAtItsOwnShapeUntilTheEnd)
{
    video->setFileName("snowfall.mp4");
    // The film is 320 × 500. Filling the width of 640 doubles it to 1000 high, and the 136 left
    // over are split into 68 below and 68 above.
    EXPECT_EQ(video->getPictureRect(), (Engine::Rect{0, 68, 640, 1000}));
    video->setKeepAspectRatioEnabled(false);
    EXPECT_EQ(video->getPictureRect(), (Engine::Rect{0, 0, 640, 1136}));
    video->setKeepAspectRatioEnabled(true);
    EXPECT_EQ(video->getFrame(), nullptr);

    video->play();
    stage.wait(1);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_NEAR(video->getFramesShown(), 24, 1);
    const auto frame = video->getFrame();
    ASSERT_NE(frame, nullptr);
    Engine::DrawList list;
    video->drawTree(list);
    ASSERT_EQ(list.batches().size(), 1);
    EXPECT_EQ(list.batches()[0].texture, frame);
    EXPECT_EQ(list.vertices()[0].position, (Point{0, 68}));

    // A real picture of the cabin: many colours, not one.
    auto image = frame->takeImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 500);
    std::set<std::uint32_t> colours;
    // Looks at every 97th pixel of four bytes, about 1650 of the 160,000. As 320 is no multiple of
    // 97, the samples wander across the columns.
    for (std::size_t i = 0; i < image->pixels.size(); i += 4 * 97)
        colours.insert(image->pixels[i] << 16 | image->pixels[i + 1] << 8 | image->pixels[i + 2]);
    EXPECT_GT(colours.size(), 100);

    // In all 4.5 seconds have passed, beyond the 96 frames that last 4 seconds at 24 a second. The
    // last frame stays on show.
    stage.wait(3.5);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(video->getFramesShown(), 96);
    EXPECT_NE(video->getFrame(), nullptr);

    // Playing after the end starts over, so the count is near 12 and not 108.
    video->play();
    stage.wait(0.5);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_NEAR(video->getFramesShown(), 12, 1);
}

TEST_F(VideoPlayerTest, AFileThatIsMissingOrHoldsNoVideoIsReportedAndShowsNothing)
{
    for (const auto* file : {"nothing.mp4", "bgm_game.mp3"}) {
        video->setFileName(file);
        // Setting the name does not throw; the failure comes out at the next step, and the later
        // wait must not report it again.
        EXPECT_THROW(stage.step(), StageError) << file;
        video->play();
        stage.wait(0.2);
        EXPECT_FALSE(video->isPlaying());
        EXPECT_EQ(video->getFrame(), nullptr);
    }
}

} // namespace
