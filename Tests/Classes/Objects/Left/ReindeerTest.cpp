#include "Tests/Support/GameTest.h"

using ReindeerTest = GameTest;

// The shot sends the target down and the reindeer does not come at once: until the player has looked away, it peeks in
// at the doorway, in the close-up and on the wall, so that the picture says what to do.
TEST_F(ReindeerTest, OnceShotItPeeksInUntilNobodyLooksAndThenComesHome)
{
    completed({ESCAPED});
    used({ITEM_CORK});
    stage.enterRoom();
    press("footer/left");
    press("left/left");
    ASSERT_EQ(topView(), "Reindeer");
    EXPECT_TRUE(shows("Reindeer.csb/front/obj"));
    EXPECT_FALSE(shows("Reindeer.csb/front/away"));
    EXPECT_FALSE(shows("Reindeer.csb/front/deer"));

    select(ITEM_GUN);
    stage.tap(Point{320, 568});
    stage.wait(1.5);
    EXPECT_TRUE(shows("Reindeer.csb/front/obj")) << "the target is still up";
    EXPECT_FALSE(shows("Reindeer.csb/front/away"));
    stage.settle();
    EXPECT_FALSE(shows("Reindeer.csb/front/obj"));
    EXPECT_TRUE(shows("Reindeer.csb/front/away"));

    press("footer/back");
    EXPECT_TRUE(shows("left/away"));
    EXPECT_FALSE(shows("left/deer"));
    press("footer/right");
    EXPECT_FALSE(isComplete(REINDEER_RETURNED)) << "the left wall was being left";
    press("footer/left");
    ASSERT_TRUE(isComplete(REINDEER_RETURNED));
    EXPECT_TRUE(shows("left/deer"));
    EXPECT_FALSE(shows("left/away"));

    press("left/left");
    EXPECT_TRUE(shows("Reindeer.csb/front/deer"));
    EXPECT_FALSE(shows("Reindeer.csb/front/away"));
}
