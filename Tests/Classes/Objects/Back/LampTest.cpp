/*
 * Follows the lamp from its lock panel to the lever inside, and checks when it opens unasked:
 * after the lock is solved, or on the next look if the game stopped in between. Once that has
 * happened, it opens and shuts by taps alone.
 */
#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/GameTest.h"

using LampTest = GameTest;

TEST_F(LampTest, OpensByItselfOnceAfterItsLockAndGivesTheLever)
{
    used({ITEM_RECORDER});
    stage.open("Lamp");
    press("front/open");
    ASSERT_EQ(topView(), "LampInput");
    press("front/3");
    press("front/4");
    stage.wait(0.4);
    stage.settle();
    ASSERT_EQ(topView(), "Lamp");
    stage.wait(0.1);
    EXPECT_TRUE(shows("Lamp.csb/front/open"));

    stage.tap("front/item");
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_LEVER));

    stage.restart();
    stage.open("Lamp");
    // Two seconds is well past the one-second delay of an opening still owed, so a lamp that is
    // shut now has none left.
    stage.wait(2);
    EXPECT_FALSE(shows("Lamp.csb/front/open"));
    effects();
    press("front/open");
    EXPECT_TRUE(shows("Lamp.csb/front/open"));
    EXPECT_FALSE(shows("Lamp.csb/front/item"));
    EXPECT_THAT(effects(), ElementsAre(Sound::DOOR_OPEN_LIGHT));
    press("front/open");
    EXPECT_FALSE(shows("Lamp.csb/front/open"));
    EXPECT_THAT(effects(), ElementsAre(Sound::DOOR_CLOSE_LIGHT));
}

// The lock was solved, but the game stopped before its panel went back to the lamp: the next look opens it a second on.
TEST_F(LampTest, ALockSolvedJustBeforeAStopOpensTheLampASecondIntoTheNextLook)
{
    completed({LAMP_UNLOCKED});
    stage.open("Lamp");
    effects();
    // Looks at 0.9 and 1.1 s close in on the opening from both sides.
    stage.wait(0.9);
    EXPECT_FALSE(shows("Lamp.csb/front/open"));
    EXPECT_THAT(effects(), IsEmpty());
    stage.wait(0.2);
    EXPECT_TRUE(shows("Lamp.csb/front/open") && shows("Lamp.csb/front/item"));
    EXPECT_THAT(effects(), ElementsAre(Sound::DOOR_OPEN_LIGHT));
}
