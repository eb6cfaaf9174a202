/*
 * Plays the block-breaking game by scripted touches and checks what becomes of the ball, the
 * eraser, the enemy's pictures and the texts. The fixture's constructor brings each test to the
 * point where the ball waits for its first serve. From there a tap in the play area serves, and
 * comparing the ball's centre with the serve spot tells a waiting ball from one in play.
 */
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/SoundManager.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Tests/Support/GameTest.h"

namespace {

/// Block breaking, played past its title and tutorial up to the first serve.
class FirstGameLayerTest : public GameTest {
protected:
    static constexpr Point SERVE_SPOT{320, 350};

    FirstGameLayerTest()
    {
        stage.open("GameLayer", 1);
        stage.wait(0.5);
        press("start");
        run("wait 1.7\ntap black\nwait 2.6\ntap black\nwait 1\nsettle");
    }
    Point centreOf(const std::string& path) const { return stage.node(path).getWorldBox().center(); }
    Point ball() const { return centreOf("FirstGameLayer.csb/ball"); }
};

TEST_F(FirstGameLayerTest, ADroppedBallIsPutBackForANewServeAndTheErasersStayAsTheyWere)
{
    // The serve is checked first, because a ball that never left its spot would pass at once for
    // one put back.
    run("down 320 300\nup 320 300\nwait 0.8");
    ASSERT_NE(ball(), SERVE_SPOT);
    // The blackboard eraser keeps to the far side of the ball, so that the ball drops past it.
    run("down 300 300");
    bool putBack = false;
    float lowest = ball().y;
    // At most 200 steps of 0.05 s, so a ball that is not put back within 10 s fails the assertion
    // below instead of looping forever.
    for (int step = 0; step < 200 && !putBack; ++step) {
        // With the ball at x 400 the finger goes to 121, with the ball at 250 to 519. The finger
        // stays at one height and only changes sides.
        stage.touch(TouchPhase::Moved, {ball().x > 320 ? 121.0f : 519.0f, 300});
        stage.wait(0.05);
        putBack = ball() == SERVE_SPOT;
        if (!putBack)
            lowest = std::min(lowest, ball().y);
    }
    run("up 300 300");
    ASSERT_TRUE(putBack);
    // The ball has to have sunk from 350 to below 222, which shows that it really dropped before
    // it was put back.
    EXPECT_LT(lowest, 200 + 22);
    EXPECT_FLOAT_EQ(centreOf("FirstGameLayer.csb/me").x, 320);
    EXPECT_FALSE(shows("FirstGameLayer.csb/enemy_/1"));
    // The opacity is compared with itself half a second later, so the test asks only that the
    // message is fading in again, not how fast.
    const int before = stage.node("FirstGameLayer.csb/message").getOpacity();
    stage.wait(0.5);
    EXPECT_GT(stage.node("FirstGameLayer.csb/message").getOpacity(), before);

    // A touch anywhere in the play area serves again.
    run("down 500 900\nup 500 900\nwait 0.8");
    EXPECT_NE(ball(), SERVE_SPOT);
}

// Each time the ball flies out at the top, the enemy is angered into its next shape; the third time clears the game,
// and its host leaves.
TEST_F(FirstGameLayerTest, ThreeBallsOutAtTheTopClearTheGame)
{
    // Moving the served ball to y 790 by hand spares the test from playing its way up. The
    // assertion ends only this lambda: after a failed serve the ball is not moved and the test
    // runs on.
    const auto outAtTheTop = [this] {
        stage.settle();
        run("down 320 300\nup 320 300\nwait 0.8");
        ASSERT_NE(ball(), SERVE_SPOT);
        stage.node("FirstGameLayer.csb/ball").setPosition({320, 790});
    };
    for (const auto* shape : {"1", "2"}) {
        SCOPED_TRACE(shape);
        outAtTheTop();
        stage.wait(0.6);
        EXPECT_TRUE(shows("FirstGameLayer.csb/enemy_/angry"));
        EXPECT_FALSE(shows(std::string("FirstGameLayer.csb/enemy_/") + shape));
        stage.wait(2.1);
        EXPECT_FALSE(shows("FirstGameLayer.csb/enemy_/angry"));
        EXPECT_TRUE(shows(std::string("FirstGameLayer.csb/enemy_/") + shape));
        EXPECT_EQ(ball(), SERVE_SPOT);
    }
    outAtTheTop();
    // Drops the sounds heard so far, so that the next call lists only what follows the third ball.
    effects();
    stage.wait(2.1);
    EXPECT_THAT(effects(), ElementsAre(Sound::CLAP));
    EXPECT_FALSE(isComplete(BLOCK_GAME_CLEARED));
    stage.wait(6.5);
    EXPECT_TRUE(isComplete(BLOCK_GAME_CLEARED));
    EXPECT_EQ(topView(), "HomeLayer");
}

TEST_F(FirstGameLayerTest, ACrawlingBallIsPutBackAfterASecondAndTheTextsAreEnglish)
{
    EXPECT_EQ(dynamic_cast<Text&>(stage.node("FirstGameLayer.csb/message")).getString(), "Hit by tapping!");
    EXPECT_EQ(dynamic_cast<ImageView&>(stage.node("FirstGameLayer.csb/title")).getTextureFile(), "title_en_1.png");
    EXPECT_EQ(dynamic_cast<Text&>(stage.node("tutorial_1/label")).getString(),
              MessageConstants::FrameLayer::EN_GAME_1_1);
    EXPECT_EQ(dynamic_cast<Text&>(stage.node("tutorial_2/label")).getString(),
              MessageConstants::FrameLayer::EN_GAME_1_2);
    run("down 320 300\nup 320 300\nwait 0.3");
    EXPECT_TRUE(stage.isBlocked()) << "the serve takes no second tap";
    stage.wait(0.5);
    ASSERT_NE(ball(), SERVE_SPOT);
    // Slowed by hand to a crawl, the ball must still be in play after 0.9 s and back on its spot
    // by 1.2 s.
    stage.node("FirstGameLayer.csb/ball").getPhysicsBody()->setVelocity({20, 20});
    stage.wait(0.9);
    EXPECT_NE(ball(), SERVE_SPOT);
    stage.wait(0.3);
    EXPECT_EQ(ball(), SERVE_SPOT);
}

} // namespace
