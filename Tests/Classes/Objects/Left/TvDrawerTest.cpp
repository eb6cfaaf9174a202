/*
 * Unlocks, opens and shuts the three drawers of the TvDrawer view. A tap on a shut drawer leads to
 * its lock, or pulls it out once its opened flag is set; after a lock is solved, the drawer comes
 * out by itself within about a second of the return. While one is out, the next tap only shuts it,
 * so the order of presses matters. In the second round, set by ESCAPED, the middle drawer gets
 * another lock and a display.
 */
#include "Tests/Support/GameTest.h"

namespace {

using TvDrawerTest = GameTest;

// These are tapped in the tests; pulled out, the drawers are pictured by front/1, front/2 and
// front/3 in this order, with contents in item1 to item3.
constexpr auto TOP = "TvDrawer.csb/front/top";
constexpr auto MIDDLE = "TvDrawer.csb/front/center";
constexpr auto BOTTOM = "TvDrawer.csb/front/bottom";
/// Above the chest, where no drawer is.
constexpr Point WALL{30, 880};

TEST_F(TvDrawerTest, EachShutDrawerLeadsToItsOwnLockWithoutASound)
{
    stage.enterRoom();
    press("footer/left");
    press("left/right");
    press("TvDrawerView.csb/front/obj");
    // std::pair turns the names into pointers, so the three pairs share one type though the names
    // differ in length.
    for (const auto& [drawer, lock] : {std::pair{BOTTOM, "TvDrawerInputBottom"},
                                       std::pair{MIDDLE, "TvDrawerInputCenter"}, std::pair{TOP, "TvDrawerInputTop"}}) {
        effects();
        press(drawer);
        EXPECT_EQ(topView(), lock);
        EXPECT_THAT(effects(), IsEmpty());
        press("footer/back");
        EXPECT_FALSE(shows("TvDrawer.csb/front/1"));
    }
}

TEST_F(TvDrawerTest, TheSolvedTopLockOpensItsDrawerOnceAndGivesTheBank)
{
    stage.open("TvDrawer");
    press(TOP);
    // Moon, moon, bell, bell.
    run("tap front/1\ntap front/1\ntap front/1\ntap front/2\ntap front/2\ntap front/2\nwait 1.35");
    ASSERT_EQ(topView(), "TvDrawer");
    // The flag is set before the drawer is seen to move, so a stop in between still leaves it to
    // be opened by a tap.
    EXPECT_TRUE(isComplete(TV_TOP_OPENED));
    EXPECT_FALSE(shows("TvDrawer.csb/front/1"));
    effects();
    stage.wait(0.9);
    EXPECT_TRUE(shows("TvDrawer.csb/front/1"));
    EXPECT_THAT(effects(), ElementsAre("drawer-open1.m4a"));
    stage.settle();
    stage.tap("TvDrawer.csb/front/item1");
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_BANK));

    stage.restart();
    stage.open("TvDrawer");
    // Longer than the 0.9 seconds within which the drawer first came out, to show that it no
    // longer does so unasked.
    stage.wait(1);
    EXPECT_FALSE(shows("TvDrawer.csb/front/1"));
    press(TOP);
    EXPECT_EQ(topView(), "TvDrawer");
    EXPECT_TRUE(shows("TvDrawer.csb/front/1"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/item1"));
}

TEST_F(TvDrawerTest, ALockSolvedJustBeforeAStopOpensItsDrawerOnTheNextVisit)
{
    // Solved but not yet opened: the unlocked flag stands without the opened one. Opening the view
    // sets the latter at once, and the drawer follows between 0.8 and 1 second later.
    completed({TV_CENTER_UNLOCKED});
    stage.open("TvDrawer");
    EXPECT_TRUE(isComplete(TV_CENTER_OPENED));
    stage.wait(0.8);
    EXPECT_FALSE(shows("TvDrawer.csb/front/2"));
    stage.wait(0.2);
    EXPECT_TRUE(shows("TvDrawer.csb/front/2"));
    EXPECT_TRUE(shows("TvDrawer.csb/front/item2"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/obj"));
}

TEST_F(TvDrawerTest, WithADrawerOutAnyTapShutsThemAll)
{
    completed({TV_TOP_OPENED, TV_BOTTOM_OPENED});
    stage.open("TvDrawer");
    stage.tap(WALL);
    EXPECT_THAT(effects(), IsEmpty());

    press(BOTTOM);
    EXPECT_TRUE(shows("TvDrawer.csb/front/3"));
    EXPECT_TRUE(shows("TvDrawer.csb/front/item3"));
    effects();
    // The bottom drawer is out, so this tap shuts it and leaves the top one in; it takes the next
    // press to open the top drawer.
    press(TOP);
    EXPECT_THAT(effects(), ElementsAre("door_close_light.m4a"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/3"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/1"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/item3"));

    press(TOP);
    EXPECT_TRUE(shows("TvDrawer.csb/front/1"));
    EXPECT_TRUE(shows("TvDrawer.csb/front/item1"));
    stage.tap(WALL);
    EXPECT_FALSE(shows("TvDrawer.csb/front/1"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/item1"));
}

TEST_F(TvDrawerTest, TheSecondRoundLocksTheGunInTheMiddleDrawerAndKeepsNoBank)
{
    completed({ESCAPED, TV_TOP_OPENED});
    stage.open("TvDrawer");
    press(TOP);
    EXPECT_TRUE(shows("TvDrawer.csb/front/1"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/item1"));
    // Shuts the top drawer, since otherwise the tap on the middle one would be spent on that and
    // no lock would come up.
    press(TOP);

    // The first lock of the drawer still comes first.
    press(MIDDLE);
    EXPECT_EQ(topView(), "TvDrawerInputCenter");
    completed({TV_CENTER_OPENED});
    press("footer/back");
    press(MIDDLE);
    ASSERT_EQ(topView(), "TvDrawerInputCenter2");

    completed({TV_CENTER_UNLOCKED_2});
    press("footer/back");
    stage.wait(1);
    EXPECT_TRUE(shows("TvDrawer.csb/front/2"));
    EXPECT_TRUE(shows("TvDrawer.csb/front/obj"));
    EXPECT_FALSE(shows("TvDrawer.csb/front/item2"));
    // The first press shuts the drawer that came out by itself, the second pulls it out again, now
    // with item2 beside obj.
    press(MIDDLE);
    press(MIDDLE);
    EXPECT_TRUE(shows("TvDrawer.csb/front/obj"));
    EXPECT_TRUE(shows("TvDrawer.csb/front/item2"));
}

// Its clue is the vending machine's roulette, so the drawer wears that display in the room, the wide view and the
// close-up, shut and pulled out, from the moment its lock is the machine's.
TEST_F(TvDrawerTest, TheMiddleDrawerWearsTheVendingMachinesDisplayOnceItsLockIsTheMachines)
{
    // Ordered from the room to the close-up; the end of the test walks back out through index 1
    // and then 0.
    constexpr std::array FRONTS{"left/display", "TvDrawerView.csb/front/display", "TvDrawer.csb/front/display"};
    stage.enterRoom();
    press("footer/left");
    press("left/right");
    press("TvDrawerView.csb/front/obj");
    for (const auto* front : FRONTS)
        EXPECT_FALSE(shows(front)) << front;

    // A second round whose first middle lock is still to be solved keeps the hats.
    completed({ESCAPED});
    press(MIDDLE);
    ASSERT_EQ(topView(), "TvDrawerInputCenter");
    press("footer/back");
    EXPECT_FALSE(shows("TvDrawer.csb/front/display"));

    completed({TV_CENTER_OPENED});
    press(MIDDLE);
    ASSERT_EQ(topView(), "TvDrawerInputCenter2");
    press("footer/back");
    EXPECT_TRUE(shows("TvDrawer.csb/front/display"));
    press(MIDDLE);
    completed({TV_CENTER_UNLOCKED_2});
    press("footer/back");
    stage.wait(1);
    EXPECT_TRUE(shows("TvDrawer.csb/front/2"));
    EXPECT_TRUE(shows("TvDrawer.csb/front/2/display"));
    press("footer/back");
    EXPECT_TRUE(shows(FRONTS[1]));
    press("footer/back");
    EXPECT_TRUE(shows(FRONTS[0]));
}

} // namespace
