#include "Tests/Support/GameTest.h"

#include "Classes/Objects/Locks/Locks.h"

namespace {

constexpr auto LEFT = "Toaster.csb/front/left";
constexpr auto RIGHT = "Toaster.csb/front/right";
constexpr auto LEVER = "Toaster.csb/front/lever";
constexpr auto MAN = "Toaster.csb/front/bonus";

class ToasterTest : public GameTest {
protected:
    float heightOf(const char* path) const { return stage.node(path).getPosition().y; }

    /// Which slice is up, as the button of the middle drawer's lock that stands for it; 0 for none.
    int sliceUp(float restLeft, float restRight) const
    {
        if (heightOf(LEFT) > restLeft + 100)
            return 1;
        return heightOf(RIGHT) > restRight + 100 ? 2 : 0;
    }

    int count(const std::vector<std::string>& effects, const std::string& file) const
    {
        return static_cast<int>(std::ranges::count(effects, file));
    }
};

TEST_F(ToasterTest, TheBreadMakesToastThatPopsInTheOrderOfTheMiddleDrawersLock)
{
    stage.enterRoom();
    press("footer/right");
    press("right/drawer");
    EXPECT_FALSE(shows("ToasterDrawerView.csb/front/bread"));
    press("ToasterDrawerView.csb/front/bread");
    ASSERT_EQ(topView(), "Toaster");
    EXPECT_FALSE(shows(LEFT));

    // Without the bread the lever does nothing.
    effects();
    press(LEVER);
    EXPECT_THAT(effects(), IsEmpty());

    // The bread goes in where a player drops it, on the slots, which the slices fill.
    select(ITEM_BREAD);
    effects();
    stage.tap(LEFT);
    EXPECT_TRUE(isUsed(ITEM_BREAD));
    EXPECT_THAT(effects(), ElementsAre("XXXXXXXXgreate.mp3"));
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(1);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_TRUE(shows(LEFT));
    EXPECT_TRUE(shows(RIGHT));
    const float restLeft = heightOf(LEFT);
    const float restRight = heightOf(RIGHT);
    stage.wait(4);
    EXPECT_EQ(sliceUp(restLeft, restRight), 0);
    EXPECT_THAT(effects(), IsEmpty());

    stage.tap(LEVER);
    stage.wait(0.65);
    for (const auto& click : stage.host().effects)
        EXPECT_FLOAT_EQ(click.volume, 0.5f) << "soft clicks";
    EXPECT_THAT(effects(), ElementsAre("dial.m4a", "dial.m4a", "dial.m4a"));
    // Each pop is at its top 0.5 s after it starts; the first starts 3 s after the tap, then one every 1.4 s.
    stage.wait(3.5 - 0.65 - 2 * Stage::FRAME);
    std::vector<int> pops;
    for (std::size_t pop = 0; pop < ToasterDrawerInputCenter::CORRECT_ARRAY.size(); ++pop) {
        if (pop > 0)
            stage.wait(1.4);
        pops.push_back(sliceUp(restLeft, restRight));
    }
    EXPECT_THAT(pops, testing::ElementsAreArray(ToasterDrawerInputCenter::CORRECT_ARRAY));
    EXPECT_EQ(count(effects(), "range.mp3"), 6);

    // The lever is free again only after the last slice has landed, at 11.4 s.
    stage.wait(0.5);
    stage.tap(LEVER);
    stage.wait(0.7);
    EXPECT_THAT(effects(), IsEmpty());
    stage.wait(0.3);
    EXPECT_FLOAT_EQ(heightOf(LEFT), restLeft);
    EXPECT_FLOAT_EQ(heightOf(RIGHT), restRight);
    stage.tap(LEVER);
    stage.wait(0.7);
    EXPECT_EQ(count(effects(), "dial.m4a"), 3);

    press("footer/back");
    EXPECT_TRUE(shows("ToasterDrawerView.csb/front/bread"));
}

TEST_F(ToasterTest, TheSecondRoundsGingerbreadManCanBeCaughtOnlyInTheAir)
{
    used({ITEM_BREAD});
    completed({ESCAPED});
    // The room and the shelf show his head out of the slot, as the toaster does.
    stage.enterRoom();
    press("footer/right");
    EXPECT_TRUE(shows("right/peeking"));
    press("right/drawer");
    EXPECT_FALSE(shows("ToasterDrawerView.csb/front/bread"));
    EXPECT_TRUE(shows("ToasterDrawerView.csb/front/peeking"));
    press("ToasterDrawerView.csb/front/bread");
    EXPECT_FALSE(shows(LEFT));
    ASSERT_TRUE(shows(MAN));

    // Missed: he drops back and the lever works again.
    effects();
    stage.tap(MAN);
    stage.tap(LEVER);
    stage.wait(3.1);
    EXPECT_EQ(count(effects(), "range.mp3"), 1);
    stage.tap(MAN);
    stage.wait(1.2);
    EXPECT_FALSE(isGot(GINGER_IN_TOASTER));
    EXPECT_FALSE(dynamic_cast<Widget&>(stage.node(MAN)).isTouchEnabled());

    stage.tap(LEVER);
    stage.wait(3.5);
    stage.tap(MAN);
    stage.wait(0.3);
    EXPECT_TRUE(isGot(GINGER_IN_TOASTER));

    stage.restart();
    stage.enterRoom();
    press("footer/right");
    EXPECT_FALSE(shows("right/peeking"));
    press("right/drawer");
    EXPECT_FALSE(shows("ToasterDrawerView.csb/front/peeking"));
    stage.open("Toaster");
    EXPECT_FALSE(shows(MAN));
    effects();
    stage.tap(LEVER);
    stage.wait(4);
    EXPECT_THAT(effects(), IsEmpty());
}

TEST_F(ToasterTest, CaughtAtTheLastMomentHeIsNotThrownAgain)
{
    completed({ESCAPED});
    stage.open("Toaster");
    stage.tap(LEVER);
    stage.wait(4.1);
    stage.tap(MAN);
    stage.wait(1);
    ASSERT_TRUE(isGot(GINGER_IN_TOASTER));
    press("itemViewLayer/close");
    effects();
    stage.tap(LEVER);
    stage.wait(4);
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_FALSE(dynamic_cast<Widget&>(stage.node(MAN)).isTouchEnabled());
}

} // namespace
