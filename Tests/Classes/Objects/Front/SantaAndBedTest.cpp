#include "Tests/Support/GameTest.h"

namespace {

/// Starts in the room, just after Santa has fallen.
class SantaTest : public GameTest {
protected:
    void SetUp() override
    {
        used({ITEM_PET_BOTTLE});
        stage.enterRoom();
        press("HomeLayer.csb/front/santa");
        ASSERT_EQ(topView(), "SantaFloor");
    }

    /// Stops in the last second before the view leaves, when input is free again.
    void giveDrink()
    {
        select(ITEM_ENERGY_DRINK);
        stage.tap("front/santa");
        stage.wait(3.7);
        ASSERT_FALSE(stage.isBlocked());
    }
};

using BedTest = GameTest;

TEST_F(SantaTest, GetsUpForTheDrinkAndLeavesHisSackOnEveryWall)
{
    effects();
    press("front/santa");
    stage.wait(2);
    EXPECT_THAT(effects(), IsEmpty());

    giveDrink();
    EXPECT_THAT(effects(), Contains("drink.mp3"));
    stage.wait(1);
    ASSERT_EQ(topView(), "HomeLayer");
    EXPECT_TRUE(shows("front/santa2"));
    for (const std::string wall : {"front", "right", "back", "left"}) {
        SCOPED_TRACE(wall);
        EXPECT_FALSE(shows(wall + "/santa/body"));
        press(wall + "/santa");
        EXPECT_NE(topView(), "SantaFloor");
        press(wall + "/bag");
        ASSERT_EQ(topView(), "SantaFloorBag");
        press("footer/back");
        press("footer/right");
    }

    press("front/bag");
    stage.tap("front/key");
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_KEY));
}

TEST_F(SantaTest, TheSackCannotBeOpenedUnderTheBlackOut)
{
    giveDrink();
    stage.tap("front/bag");
    stage.wait(1);
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer"));
}

TEST_F(SantaTest, GoingBackUnderTheBlackOutPopsOnlyOneView)
{
    giveDrink();
    press("footer/back");
    press("front/center");
    stage.wait(1);
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer", "Bed"));
}

TEST_F(SantaTest, InTheSecondRoundHeSnoresAndHisSackHoldsAGingerbreadMan)
{
    used({ITEM_ENERGY_DRINK, ITEM_KEY});
    completed({ESCAPED});
    press("footer/back");
    press("front/santa");
    effects();
    for (int tap = 0; tap < 3; ++tap) {
        press("front/santa");
        stage.wait(2.5);
    }
    EXPECT_THAT(effects(), ElementsAre("Sleep_man.mp3", "Sleep_man.mp3"));

    press("front/bag");
    stage.tap("front/bonus");
    stage.wait(0.3);
    EXPECT_TRUE(isGot(GINGER_BEHIND_BAG));
}

TEST_F(BedTest, SantaOffersHisMatchStick)
{
    used({ITEM_ENERGY_DRINK});
    stage.open("Bed");
    press("front/santa");
    stage.tap("front/obj");
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_SANTAS_MATCH_STICK));
}

TEST_F(BedTest, TheRecorderSendsTheGirlWalkingAndUncoversHerDolls)
{
    used({ITEM_ENERGY_DRINK});
    stage.open("Bed");
    press("front/girl");
    effects();
    press("BedGirl.csb/front");
    press("BedGirl.csb/front");
    EXPECT_THAT(effects(), ElementsAre("Sleep_girl.mp3"));

    select(ITEM_RECORDER);
    effects();
    stage.tap("BedGirl.csb/front");
    stage.wait(7.8);
    EXPECT_THAT(effects(), ElementsAre("recorder.mp3", "recorder.mp3", "Sleep_girl.mp3"));
    EXPECT_EQ(topView(), "BedGirl");
    // No frame may take a tap while the black view is still on top.
    stage.settle();
    ASSERT_EQ(topView(), "Bed");
    EXPECT_FALSE(shows("Bed.csb/front/santa"));
    press("front/girl");
    EXPECT_EQ(topView(), "BedDoll");

    completed({ESCAPED});
    press("footer/back");
    press("front/girl");
    EXPECT_EQ(topView(), "BedGirl");
}

} // namespace
