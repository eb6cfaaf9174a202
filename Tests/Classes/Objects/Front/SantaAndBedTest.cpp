/*
 * Plays the scenes around Santa and the sleeping girl and checks the pictures, the sounds and the
 * view on top at chosen seconds. SantaTest walks to SantaFloor before its tests, and giveDrink
 * carries the drink scene to its last second; the BedTest cases set their own progress and open
 * Bed directly. After changing progress under an open view, the tests leave and come back before
 * looking again. A bare call of effects() discards the sounds so far.
 */
#include "Engine/Particles/ParticleSystem.h"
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
        // Input is still held 3.3 seconds after the tap and free at 3.7, while the view has yet to
        // leave. The callers act in that gap, so a change to the scene's timing has to be matched
        // here.
        select(ITEM_ENERGY_DRINK);
        stage.tap("front/santa");
        stage.wait(3.3);
        EXPECT_TRUE(stage.isBlocked());
        stage.wait(0.4);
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
    // The order is that of the turns: footer/right at the end of a pass brings up the next wall,
    // and the fourth turn leads back to the front, where the key is taken below.
    for (const std::string wall : {"front", "right", "back", "left"}) {
        SCOPED_TRACE(wall);
        EXPECT_FALSE(shows(wall + "/santa/body"));
        press(wall + "/santa");
        EXPECT_NE(topView(), "SantaFloor");
        press(wall + "/bag");
        ASSERT_EQ(topView(), "SantaFloorBag");
        EXPECT_TRUE(shows("SantaFloorBag.csb/front/none")) << "his empty bottle";
        press("footer/back");
        press("footer/right");
    }

    press("front/bag");
    stage.tap("front/key");
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_KEY));
}

TEST_F(SantaTest, ShowsTheKeyTheCandyAndTheGingerbreadManWhileEachIsThere)
{
    EXPECT_TRUE(shows("SantaFloor.csb/front/key"));
    EXPECT_FALSE(shows("SantaFloor.csb/front/candy"));
    EXPECT_FALSE(shows("SantaFloor.csb/front/bonus"));

    used({ITEM_ENERGY_DRINK, ITEM_KEY, ITEM_CANDY});
    completed({ESCAPED});
    press("footer/back");
    press("front/santa");
    EXPECT_FALSE(shows("SantaFloor.csb/front/key"));
    EXPECT_TRUE(shows("SantaFloor.csb/front/candy"));
    EXPECT_TRUE(shows("SantaFloor.csb/front/bonus"));

    used({GINGER_BEHIND_BAG});
    press("footer/back");
    press("front/santa");
    EXPECT_FALSE(shows("SantaFloor.csb/front/bonus"));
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
    // By now the scene's own leaving has come due as well. Had it still popped a view, Bed would
    // be gone and HomeLayer alone would remain.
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
    press("front/santa");
    stage.wait(0.8);
    EXPECT_THAT(effects(), IsEmpty()) << "he snores a second after the tap";
    stage.wait(1.7);
    // With the tap above, Santa is tapped three times, each tap followed by 2.5 seconds, and two
    // snores are expected in all.
    for (int tap = 1; tap < 3; ++tap) {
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
    // His pouch with the match stick, and his thought of the key, each while it is still to be found.
    EXPECT_TRUE(shows("Bed.csb/front/driver"));
    EXPECT_TRUE(shows("Bed.csb/front/none"));
    press("front/santa");
    stage.tap("front/obj");
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_SANTAS_MATCH_STICK));
    stage.wait(0.7);
    press("itemViewLayer/close");
    press("footer/back");
    EXPECT_FALSE(shows("Bed.csb/front/driver"));
    EXPECT_TRUE(shows("Bed.csb/front/none"));

    holding({ITEM_KEY});
    press("footer/back");
    press("front/center");
    EXPECT_FALSE(shows("Bed.csb/front/none"));
}

TEST_F(BedTest, TheRecorderSendsTheGirlWalkingAndUncoversHerDolls)
{
    used({ITEM_ENERGY_DRINK});
    stage.open("Bed");
    press("front/girl");
    // The reference points into the open BedGirl view, so it is last used before that view leaves.
    // The cast throws if the node is no particle system.
    const auto& notes = dynamic_cast<const Engine::ParticleSystem&>(stage.node("BedGirl.csb/front/particle"));
    EXPECT_FALSE(notes.isActive()) << "no tune before the recorder";
    // She murmurs in her sleep, at most once in four seconds.
    effects();
    press("BedGirl.csb/front");
    press("BedGirl.csb/front");
    stage.wait(2);
    press("BedGirl.csb/front");
    EXPECT_THAT(effects(), ElementsAre("Sleep_girl.mp3"));
    // With the 2 seconds before, this passes the four-second limit counted from the first murmur,
    // so the next tap is heard.
    stage.wait(2.1);
    press("BedGirl.csb/front");
    EXPECT_THAT(effects(), ElementsAre("Sleep_girl.mp3"));

    select(ITEM_RECORDER);
    // Waits out the murmur limit again, so that the list below holds what the recorder's tap sets
    // off: within 7.8 seconds the tune twice and one murmur.
    stage.wait(4);
    effects();
    stage.tap("BedGirl.csb/front");
    stage.wait(0.8);
    EXPECT_THAT(stage.bar(), Contains(ITEM_RECORDER)) << "it leaves the bar as it plays, a second after the tap";
    EXPECT_FALSE(notes.isActive());
    stage.wait(0.4);
    EXPECT_THAT(stage.bar(), Not(Contains(ITEM_RECORDER)));
    EXPECT_TRUE(notes.isActive());
    stage.wait(6.6);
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
