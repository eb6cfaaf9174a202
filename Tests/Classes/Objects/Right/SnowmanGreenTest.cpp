#include "Tests/Support/GameTest.h"

namespace {

class SnowmanGreenTest : public GameTest {
protected:
    void SetUp() override
    {
        stage.enterRoom();
        press("footer/right");
        press("right/right");
        ASSERT_EQ(topView(), "SnowmanGreen");
    }

    /// His head out from behind the right lollipop, a picture that goes with it.
    bool peeks() const
    {
        return shows("SnowmanGreen.csb/front/right") && shows("SnowmanGreen.csb/front/right/peeking");
    }
};

TEST_F(SnowmanGreenTest, InTheFirstRoundOnlyTheSpiltSnowLeadsOn)
{
    effects();
    press("front/left");
    press("front/right");
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_TRUE(shows("SnowmanGreen.csb/front/left"));
    EXPECT_TRUE(shows("SnowmanGreen.csb/front/right"));
    EXPECT_FALSE(shows("SnowmanGreen.csb/front/bonus"));
    EXPECT_FALSE(peeks());

    press("front/obj");
    EXPECT_EQ(topView(), "SnowmanGreenFloor");
}

TEST_F(SnowmanGreenTest, InTheSecondRoundAGingerbreadManHidesBehindTheRightLollipop)
{
    completed({ESCAPED});
    press("footer/back");
    EXPECT_TRUE(shows("right/bonus"));
    press("right/right");
    // He peeks from behind the lollipop here as in the room, and that picture goes with the lollipop.
    EXPECT_TRUE(peeks());

    // The left one comes and goes on its own.
    press("front/left");
    EXPECT_FALSE(shows("SnowmanGreen.csb/front/left"));
    EXPECT_FALSE(shows("SnowmanGreen.csb/front/bonus"));
    stage.host().effects.clear();
    press("front/right");
    ASSERT_EQ(stage.host().effects.size(), 1u);
    EXPECT_EQ(stage.host().effects.front().file, "blink1.mp3");
    EXPECT_FLOAT_EQ(stage.host().effects.front().volume, 0.2f) << "a soft sound";
    EXPECT_TRUE(shows("SnowmanGreen.csb/front/bonus"));
    EXPECT_FALSE(peeks());
    press("front/right");
    EXPECT_FALSE(shows("SnowmanGreen.csb/front/bonus"));
    EXPECT_TRUE(peeks());

    press("front/right");
    press("front/bonus");
    EXPECT_TRUE(isGot(GINGER_AT_SNOWMAN));
    press("itemViewLayer/close");
    press("front/right");
    EXPECT_TRUE(shows("SnowmanGreen.csb/front/right"));
    EXPECT_FALSE(peeks());
    press("front/right");
    EXPECT_FALSE(shows("SnowmanGreen.csb/front/bonus"));
    press("footer/back");
    EXPECT_FALSE(shows("right/bonus"));

    // Nor in a later visit.
    press("right/right");
    press("front/right");
    EXPECT_FALSE(shows("SnowmanGreen.csb/front/bonus"));
}

} // namespace
