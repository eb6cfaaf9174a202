/*
 * Drives the toaster chest through its drawers and locks. Drawers are pulled by tapping fixed
 * points, and progress and the drawers' state decide whether a tap opens one, shuts one or leads
 * to a lock. The tests follow that choice of lock, one full path from the room to an item, the
 * contents of opened drawers, and whether a chest may be left, which TvDrawer is asked as well. A
 * parameterised test then plays the answers of the chest's five locks.
 */
#include "Classes/Objects/Left/TvDrawer.h"
#include "Classes/Objects/Right/Toaster.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

/// By their left knobs, which nothing in an open drawer covers.
constexpr Point TOP{100, 704};
// The points share x 100 and lie 160 apart, with y growing upwards, so the top drawer has the
// largest.
constexpr Point MIDDLE{100, 544};
constexpr Point BOTTOM{100, 384};

class ToasterDrawerTest : public GameTest {
protected:
    // Settles after the tap, so that callers look at the chest or the lock only once the movement
    // has ended.
    void pull(Point drawer)
    {
        stage.tap(drawer);
        stage.settle();
    }

    /// Whether the chest may be left, asked with every drawer shut and with the top one out, each time without and
    /// with an item seen large.
    template <class Chest>
    std::vector<bool> mayBeLeft(const std::string& topDrawer)
    {
        stage.open(classNameOf(typeid(Chest)));
        // The cast to a reference throws if another view is on top. The chest stays open through
        // both rounds of questions, which keeps the reference valid.
        const auto& chest = dynamic_cast<const Chest&>(*GameScene::current()->getObjectLayers().back());
        std::vector<bool> answers;
        const auto askWithAndWithoutTheKeyLarge = [&] {
            answers.push_back(chest.isClose());
            // The caller must have put ITEM_KEY in the bar. Two taps on its slot bring it up
            // large, and closing it below lets the next round start without it.
            stage.tapSlot(ITEM_KEY);
            stage.tapSlot(ITEM_KEY);
            stage.settle();
            answers.push_back(chest.isClose());
            press("itemViewLayer/close");
        };
        askWithAndWithoutTheKeyLarge();
        press(topDrawer);
        EXPECT_TRUE(shows(classNameOf(typeid(Chest)) + ".csb/front/1"));
        askWithAndWithoutTheKeyLarge();
        return answers;
    }
};

TEST_F(ToasterDrawerTest, EachDrawerLeadsToItsLockAndTheSecondRoundsLocksComeFirst)
{
    struct Case {
        std::vector<ConditionType> completed;
        Point drawer;
        const char* lock;
    };
    // Conditions outlast the restart at the end of each pass, so the cases are ordered to only add
    // to them: none, then ESCAPED, then the two opened drawers of the second round. A case without
    // ESCAPED placed after one with it would meet the wrong lock.
    const Case cases[] = {
        {{}, BOTTOM, "ToasterDrawerInputBottom"},
        {{}, MIDDLE, "ToasterDrawerInputCenter"},
        {{}, TOP, "ToasterDrawerInputTop"},
        {{ESCAPED}, BOTTOM, "ToasterDrawerInputBottom2"},
        {{ESCAPED}, MIDDLE, "ToasterDrawerInputCenter2"},
        {{ESCAPED}, TOP, "ToasterDrawerInputTop"},
        {{ESCAPED, CHEST_BOTTOM_OPENED_2, CHEST_CENTER_OPENED_2}, BOTTOM, "ToasterDrawerInputBottom"},
        {{ESCAPED, CHEST_BOTTOM_OPENED_2, CHEST_CENTER_OPENED_2}, MIDDLE, "ToasterDrawerInputCenter"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.lock);
        for (const auto condition : test.completed)
            complete(condition);
        stage.open("ToasterDrawer");
        effects();
        pull(test.drawer);
        EXPECT_EQ(topView(), test.lock);
        EXPECT_THAT(effects(), IsEmpty());
        stage.restart();
    }
}

TEST_F(ToasterDrawerTest, TheHeartsLockOpensTheBottomDrawerOnTheMatchBoxAndThenTheOrangesLockGuardsIt)
{
    completed({ESCAPED});
    stage.enterRoom();
    press("footer/right");
    press("right/drawer");
    press("ToasterDrawerView.csb/front/drawer");
    pull(BOTTOM);
    ASSERT_EQ(topView(), "ToasterDrawerInputBottom2");
    // None, two, two, none.
    run("tap front/2\ntap front/2\ntap front/3\ntap front/3\nwait 1.35");
    ASSERT_EQ(topView(), "ToasterDrawer");
    EXPECT_TRUE(isComplete(CHEST_BOTTOM_OPENED_2));
    // The chest is back on top and the condition set 1.35 s after the last tap, but the open
    // drawer and its box are looked for only at about 2.25 s.
    stage.wait(0.9);
    EXPECT_TRUE(shows("ToasterDrawer.csb/front/3"));
    EXPECT_TRUE(shows("ToasterDrawer.csb/front/box"));
    EXPECT_FALSE(shows("ToasterDrawer.csb/front/item3"));
    stage.settle();
    stage.tap("ToasterDrawer.csb/front/box");
    stage.wait(1);
    EXPECT_THAT(stage.bar(), Contains(ITEM_MATCH_BOX_2));
    press("itemViewLayer/close");

    // With the bottom drawer out, this tap only puts it back in and does not lead to the middle
    // lock, so the next pull still reaches the chest.
    pull(MIDDLE);
    EXPECT_FALSE(shows("ToasterDrawer.csb/front/3"));
    pull(BOTTOM);
    EXPECT_EQ(topView(), "ToasterDrawerInputBottom");
}

TEST_F(ToasterDrawerTest, AnOpenedDrawerShowsWhatIsStillInItForTheRound)
{
    completed({CHEST_CENTER_OPENED, CHEST_TOP_OPENED});
    // With the hammer already held, the top drawer comes out without item1.
    holding({ITEM_HAMMER});
    stage.open("ToasterDrawer");
    stage.host().effects.clear();
    pull(TOP);
    ASSERT_FALSE(stage.host().effects.empty());
    EXPECT_EQ(stage.host().effects.front().file, "drawer-open1.m4a");
    EXPECT_FLOAT_EQ(stage.host().effects.front().volume, 0.4f) << "a soft sound";
    EXPECT_TRUE(shows("ToasterDrawer.csb/front/1"));
    EXPECT_FALSE(shows("ToasterDrawer.csb/front/item1"));
    pull(TOP);
    pull(MIDDLE);
    EXPECT_TRUE(shows("ToasterDrawer.csb/front/item2"));
    EXPECT_FALSE(shows("ToasterDrawer.csb/front/match"));

    // Both are completed together because ESCAPED alone would put the second round's lock before
    // the middle drawer. That drawer is still out, so the first pull shuts it and the second shows
    // it with its new contents.
    completed({ESCAPED, CHEST_CENTER_OPENED_2});
    pull(MIDDLE);
    pull(MIDDLE);
    EXPECT_TRUE(shows("ToasterDrawer.csb/front/item2"));
    EXPECT_TRUE(shows("ToasterDrawer.csb/front/match"));

    pull(TOP);
    press("ToasterDrawer.csb/front/toast");
    EXPECT_EQ(topView(), "Toaster");
}

/// The two chests answer differently with a drawer out.
TEST_F(ToasterDrawerTest, EachChestSaysWhetherItMayBeLeft)
{
    completed({TV_TOP_OPENED, CHEST_TOP_OPENED});
    holding({ITEM_KEY});
    // The answers come in the order shut, shut with the key large, top drawer out, and out with
    // the key large. TvDrawer refuses only when both hold, ToasterDrawer as soon as either does.
    EXPECT_THAT(mayBeLeft<TvDrawer>("TvDrawer.csb/front/top"), ElementsAre(true, true, true, false));
    EXPECT_THAT(mayBeLeft<ToasterDrawer>("ToasterDrawer.csb/front/#1"), ElementsAre(true, false, false, false));
}

/// Each lock of the chest opens on the answer that its clue gives, and shows each press as the clue does.
struct Answer {
    const char* lock;
    std::vector<const char*> presses;
    ItemType needs;
    ConditionType completes;
    // Button and picture, as in "3/4" for picture 4 on button 3, which starts at 1 and is tapped
    // three times. It is null for locks whose buttons show no state.
    const char* shownPicture;
};

class ToasterDrawerLock : public GameTest, public testing::WithParamInterface<Answer> { };

TEST_P(ToasterDrawerLock, OpensOnItsAnswer)
{
    const Answer& answer = GetParam();
    if (answer.needs != ITEM_NONE)
        used({answer.needs});
    stage.open(answer.lock);
    const std::string front = std::string(answer.lock) + ".csb/front/";
    for (const auto* button : answer.presses)
        stage.tap(front + button);
    if (answer.shownPicture) {
        EXPECT_TRUE(shows(front + answer.shownPicture));
    }
    // The answer must stand for a moment before it counts, so nothing is complete right after the
    // last tap, and 0.4 s is enough. The picture is checked before that wait, while the lock is
    // still open.
    EXPECT_FALSE(isComplete(answer.completes));
    stage.wait(0.4);
    EXPECT_TRUE(isComplete(answer.completes));
}

// ToasterDrawerInputCenter gets seven presses, 2 and then 1, 1, 2, 1, 2, 2. The extra first one
// shows that a wrong press beforehand does not spoil the six that count.
INSTANTIATE_TEST_SUITE_P(
    , ToasterDrawerLock,
    testing::Values(
        // One, four, four and one stripes.
        Answer{"ToasterDrawerInputTop", {"2", "2", "2", "3", "3", "3"}, ITEM_NONE, CHEST_TOP_UNLOCKED, "3/4"},
        Answer{"ToasterDrawerInputCenter",
               {"2", "1", "1", "2", "1", "2", "2"},
               ITEM_BREAD,
               CHEST_CENTER_UNLOCKED,
               nullptr},
        Answer{"ToasterDrawerInputBottom", {"2", "2", "2", "3", "3", "3"}, ITEM_KEY, CHEST_BOTTOM_UNLOCKED, "2/3"},
        Answer{
            "ToasterDrawerInputCenter2", {"1", "1", "2", "1", "2", "2"}, ITEM_NONE, CHEST_CENTER_UNLOCKED_2, nullptr},
        Answer{"ToasterDrawerInputBottom2", {"2", "2", "3", "3"}, ITEM_NONE, CHEST_BOTTOM_UNLOCKED_2, "3/2"}),
    [](const auto& test) { return std::string(test.param.lock); });

} // namespace
