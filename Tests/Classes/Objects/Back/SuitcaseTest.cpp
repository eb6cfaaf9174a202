/*
 * Opens the suitcase with its key, stops the game midway through the turn, and looks for the
 * gingerbread man on the train in the second round. Progress is saved ahead of the animation, so a
 * later look can finish an opening that was cut short.
 */
#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/GameTest.h"

using SuitcaseTest = GameTest;

TEST_F(SuitcaseTest, TheKeyOpensItBeforeInputReturns)
{
    stage.open("SuitcaseView");
    press("front/open");
    press("Suitcase.csb/front/open");
    select(ITEM_HAMMER);
    press("SuitcaseKey.csb/front");
    // Longer than the 5.5 s after which the right key has led back to the suitcase, so the hammer
    // has had time to fail.
    stage.wait(6);
    ASSERT_EQ(topView(), "SuitcaseKey");

    select(ITEM_KEY);
    effects();
    stage.tap("SuitcaseKey.csb/front");
    stage.wait(5.5);
    ASSERT_EQ(topView(), "Suitcase");
    // The lock has clicked but the lid is still shut; input must stay blocked until it opens.
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_FALSE(shows("Suitcase.csb/front/open"));
    EXPECT_THAT(effects(), ElementsAre(Sound::DOOR_OPEN_LIGHT)) << "the lock clicks";
    stage.settle();
    EXPECT_TRUE(shows("Suitcase.csb/front/open"));
    EXPECT_THAT(effects(), ElementsAre(Sound::DOOR_OPEN_LIGHT)) << "the lid opens";
    EXPECT_FALSE(shows("Suitcase.csb/front/obj"));

    // Tapping the open lid must not lead to the key page again.
    press("Suitcase.csb/front/open");
    ASSERT_EQ(topView(), "Suitcase");
    press("footer/back");
    EXPECT_TRUE(shows("SuitcaseView.csb/front/open"));
}

TEST_F(SuitcaseTest, StillOpensIfTheGameStoppedWhileTheKeyTurned)
{
    stage.open("SuitcaseKey");
    select(ITEM_KEY);
    stage.tap("SuitcaseKey.csb/front");
    // Stops right after the tap, before the turn has had any time to play.
    stage.restart();
    stage.open("Suitcase");
    stage.wait(2.1);
    EXPECT_TRUE(shows("Suitcase.csb/front/open"));
    EXPECT_TRUE(isComplete(SUITCASE_OPENED));
}

TEST_F(SuitcaseTest, AGingerbreadManRidesTheTrainInTheSecondRound)
{
    stage.open("SuitcaseView");
    EXPECT_FALSE(shows("SuitcaseView.csb/front/obj"));
    press("front/train");
    EXPECT_FALSE(shows("Train.csb/front/obj"));
    // The round changes while the train's page is on top; going back must bring the view beneath
    // up to date.
    completed({ESCAPED});
    press("footer/back");
    EXPECT_TRUE(shows("SuitcaseView.csb/front/bonus"));
    EXPECT_TRUE(shows("SuitcaseView.csb/front/obj"));
    press("front/train");
    press("Train.csb/front/obj");
    stage.wait(0.1);
    EXPECT_TRUE(isGot(GINGER_ON_TRAIN));

    stage.restart();
    stage.open("SuitcaseView");
    EXPECT_FALSE(shows("SuitcaseView.csb/front/bonus"));
}
