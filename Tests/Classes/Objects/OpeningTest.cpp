#include "Classes/Objects/Opening.h"
#include "Tests/Support/GameTest.h"

namespace {

using OpeningTest = GameTest;

TEST_F(OpeningTest, CoversANewGameAndBringsTheStoryThreeSecondsLater)
{
    stage.open("GameScene");
    stage.wait(0.2);
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer", "Opening"));
    EXPECT_FALSE(shows("HomeLayer.csb/front"));
    stage.wait(2.8);
    EXPECT_EQ(stage.find("next"), nullptr);
    stage.wait(0.2);
    EXPECT_NE(stage.find("next"), nullptr);

    // Once the opening has been seen, no game scene shows it again.
    completed({OPENING_SEEN});
    stage.open("GameScene");
    stage.wait(2.5);
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer"));
}

// The game scene pops a view through the close that takes the removal as its callback; the opening's own close,
// which leaves by itself, must not hide it.
TEST_F(OpeningTest, TheGameScenesCloseRunsItsCallbackAtOnce)
{
    bool removed = false;
    Opening::create()->close([&] { removed = true; });
    EXPECT_TRUE(removed);
}

} // namespace
