/*
 * Checks scenes that run on a timer by looking a tenth of a second before and after the moment
 * when each should change.
 */
#include "Tests/Support/GameTest.h"

namespace {

using ScenesTest = GameTest;

TEST_F(ScenesTest, TheCreditsTakeATapOnlyAfterThreeSeconds)
{
    stage.open("CreditScene");
    stage.wait(2.9);
    // Tapped at 2.9 seconds, this does nothing; the same tap at 3.1 leads to the title.
    stage.tap("sentence");
    EXPECT_EQ(stage.scene(), "CreditScene");
    stage.wait(0.2);
    stage.tap("sentence");
    EXPECT_EQ(stage.scene(), "TitleScene");
}

TEST_F(ScenesTest, TheSplashHandsOverToTheTitleByItself)
{
    stage.open("SplashScene");
    stage.wait(2.9);
    EXPECT_EQ(stage.scene(), "SplashScene");
    stage.wait(0.2);
    EXPECT_EQ(stage.scene(), "TitleScene");
}

TEST_F(ScenesTest, TheTelevisionHoldsInputForFiveSecondsAndLeavesNoTrace)
{
    stage.open("TvAction");
    stage.wait(4.9);
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_NE(stage.find("TvAction.csb"), nullptr);
    // Passes the five-second mark, after which both the block and the layer must be gone.
    stage.wait(0.2);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_EQ(stage.find("TvAction.csb"), nullptr);
}

} // namespace
