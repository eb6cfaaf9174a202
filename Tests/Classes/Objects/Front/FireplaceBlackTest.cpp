#include "Tests/Support/GameTest.h"

namespace {

using FireplaceBlackTest = GameTest;
using SofaTest = GameTest;

constexpr auto DOOR = "FireplaceBlack.csb/front/open";

TEST_F(FireplaceBlackTest, OnlyTheRelitMatchLightsTheFireAndFreesTheCarrot)
{
    used({ITEM_ENERGY_DRINK});
    stage.enterRoom();
    run("tap front/right\ntap front/fireplace\ntap front/open");
    ASSERT_EQ(topView(), "FireplaceBlackInput");
    run("tap front/1\ntap front/2\ntap front/2\ntap front/5\ntap front/5\nwait 2.6");
    ASSERT_TRUE(shows(DOOR));

    select(ITEM_MATCH);
    press(DOOR);
    EXPECT_FALSE(shows(DOOR));
    used({ITEM_SANTAS_MATCH_STICK});
    select(ITEM_MATCH);
    press(DOOR);
    EXPECT_FALSE(isUsed(ITEM_MATCH));
    effects();
    stage.tap(DOOR);
    // The snowman melts only once the fire has caught, and it roars up at the end.
    const Node& snowman = stage.node("FireplaceBlack.csb/front/snowman");
    stage.wait(1.4);
    EXPECT_EQ(snowman.getOpacity(), OPAQUE);
    stage.wait(0.6);
    EXPECT_GT(snowman.getOpacity(), TRANSPARENT);
    EXPECT_LT(snowman.getOpacity(), OPAQUE);
    stage.settle();
    EXPECT_THAT(effects(), ElementsAre("cushion.mp3", "XXXXXXXXgreate.mp3"));
    EXPECT_TRUE(isUsed(ITEM_MATCH));
    EXPECT_TRUE(shows("FireplaceBlack.csb/front/particle"));
    EXPECT_TRUE(shows("FireplaceBlack.csb/front/carrot"));

    press("front/snowman");
    stage.tap("front/carrot");
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_CARROT));
    EXPECT_EQ(stage.node(DOOR).getOpacity(), TRANSPARENT);
}

TEST_F(FireplaceBlackTest, TheSecondRoundLocksAGingerbreadManIn)
{
    completed({FIREPLACE_UNLOCKED, FIREPLACE_OPENED, ESCAPED});
    stage.open("FireplaceBlack");
    stage.wait(1.5);
    EXPECT_FALSE(shows(DOOR));
    press(DOOR);
    ASSERT_EQ(topView(), "FireplaceBlackInput2");
    for (const auto* button : {"front/1", "front/2", "front/2", "front/3", "front/3", "front/5"})
        stage.tap(button);
    stage.wait(2.6);
    EXPECT_TRUE(isComplete(FIREPLACE_OPENED_2));
    stage.tap("front/bonus");
    stage.wait(0.3);
    EXPECT_TRUE(isGot(GINGER_IN_FIREPLACE));
}

// The door that a solved lock opens a second later may swing open under the snowman's close-up, which shows its edge.
TEST_F(FireplaceBlackTest, TheSnowmansCloseUpShowsTheDoorAsItStands)
{
    constexpr auto EDGE = "SnowmanFireplace.csb/front/open";
    completed({FIREPLACE_UNLOCKED});
    stage.open("FireplaceBlack");
    stage.tap("front/snowman");
    ASSERT_EQ(topView(), "SnowmanFireplace");
    EXPECT_FALSE(shows(EDGE));
    stage.wait(1.1);
    EXPECT_TRUE(shows(EDGE));
    EXPECT_TRUE(shows("SnowmanFireplace.csb/front/2")) << "the logs behind it";
    EXPECT_FALSE(shows("SnowmanFireplace.csb/front/bonus"));

    press("footer/back");
    ASSERT_TRUE(shows(DOOR));
    press("front/snowman");
    EXPECT_FALSE(shows(EDGE)) << "the tap shuts the door behind the close-up";
    EXPECT_FALSE(shows("SnowmanFireplace.csb/front/2"));
}

// Behind the door lie the logs in the first round and a gingerbread man in the second; shutting it hides them.
TEST_F(FireplaceBlackTest, TheDoorOpensAndShutsWithItsSoundsOnWhatLiesBehindIt)
{
    const std::string logs = "FireplaceBlack.csb/front/2";
    const std::string gingerbreadMan = "FireplaceBlack.csb/front/bonus";
    completed({FIREPLACE_UNLOCKED, FIREPLACE_OPENED});
    stage.open("FireplaceBlack");
    ASSERT_FALSE(shows(DOOR));
    effects();
    press(DOOR);
    EXPECT_THAT(effects(), ElementsAre("door_open_light.mp3"));
    EXPECT_TRUE(shows(logs));
    press(DOOR);
    EXPECT_THAT(effects(), ElementsAre("door_close_light.m4a"));
    EXPECT_FALSE(shows(logs));
    EXPECT_FALSE(shows(DOOR));
    press("footer/back");

    // He stands in front of the door's middle, so this time the snowman's tap shuts it.
    completed({ESCAPED, FIREPLACE_UNLOCKED_2, FIREPLACE_OPENED_2});
    stage.open("FireplaceBlack");
    press(DOOR);
    EXPECT_TRUE(shows(gingerbreadMan));
    EXPECT_FALSE(shows(logs));
    press("FireplaceBlack.csb/front/snowman");
    press("footer/back");
    EXPECT_FALSE(shows(DOOR));
    EXPECT_FALSE(shows(gingerbreadMan));
}

TEST_F(SofaTest, TheCushionLiftsOnlyInTheSecondRound)
{
    stage.open("FireplaceBlackView");
    press("front/obj");
    press("front/open");
    EXPECT_FALSE(shows("Sofa.csb/front/open"));

    completed({ESCAPED});
    run("tap footer/back\ntap front/obj\ntap front/open\ntap front/open");
    EXPECT_FALSE(shows("Sofa.csb/front/item"));
    stage.host().effects.clear();
    run("tap front/open\ntap front/item\nwait 0.3");
    EXPECT_THAT(stage.bar(), Contains(ITEM_CORK_SCREW));
    ASSERT_FALSE(stage.host().effects.empty());
    EXPECT_EQ(stage.host().effects.front().file, "cushion.mp3");
    EXPECT_FLOAT_EQ(stage.host().effects.front().volume, 0.5f) << "a soft sound";

    // Once taken, it is not there again, in this visit or a later one.
    stage.wait(0.7);
    run("tap itemViewLayer/close\nsettle\ntap front/open\ntap front/open");
    EXPECT_TRUE(shows("Sofa.csb/front/open"));
    EXPECT_FALSE(shows("Sofa.csb/front/item"));
    run("tap footer/back\nsettle\ntap front/obj\nsettle\ntap front/open");
    EXPECT_TRUE(shows("Sofa.csb/front/open"));
    EXPECT_FALSE(shows("Sofa.csb/front/item"));
}

TEST_F(SofaTest, TheKnifeCutsTheLoafWithASound)
{
    stage.open("Sofa");
    select(ITEM_KNIFE);
    effects();
    press("Sofa.csb/front/open");
    EXPECT_THAT(effects(), Contains("knife.mp3"));
}

/// A picture of the corner, and a state of the game in which it shows, or does not.
struct Picture {
    const char* view;
    const char* part;
    std::vector<ConditionType> completed;
    std::vector<ItemType> used;
    bool shown;
};

void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.view << " " << picture.part << (picture.shown ? " shown" : " hidden");
}

class FireplaceCorner : public GameTest, public testing::WithParamInterface<Picture> { };

TEST_P(FireplaceCorner, ShowsEachPictureExactlyWhileItsStoryHolds)
{
    const Picture& picture = GetParam();
    completed(picture.completed);
    used(picture.used);
    stage.open(picture.view);
    EXPECT_EQ(shows(std::string(picture.view) + ".csb/front/" + picture.part), picture.shown);
}

INSTANTIATE_TEST_SUITE_P(
    , FireplaceCorner,
    testing::Values(
        // The logs of the first round, the sofa and the gingerbread man of the second.
        Picture{"FireplaceBlackView", "wood", {}, {}, true},
        Picture{"FireplaceBlackView", "wood", {ESCAPED}, {}, false},
        Picture{"FireplaceBlackView", "obj", {ESCAPED}, {}, true}, Picture{"FireplaceBlackView", "obj", {}, {}, false},
        Picture{"FireplaceBlackView", "bonus", {ESCAPED}, {}, true},
        Picture{"FireplaceBlackView", "bonus", {ESCAPED}, {GINGER_IN_FIREPLACE}, false},
        // The fire melts the snowman and leaves his carrot, until it is taken; the second round's fireplace is cold.
        Picture{"FireplaceBlackView", "particle", {}, {ITEM_MATCH}, true},
        Picture{"FireplaceBlackView", "particle", {ESCAPED}, {ITEM_MATCH}, false},
        Picture{"FireplaceBlackView", "snowman", {}, {}, true},
        Picture{"FireplaceBlackView", "snowman", {}, {ITEM_MATCH}, false},
        Picture{"FireplaceBlackView", "carrot", {}, {ITEM_MATCH}, true},
        Picture{"FireplaceBlackView", "carrot", {}, {ITEM_MATCH, ITEM_CARROT}, false},
        Picture{"SnowmanFireplace", "snowman", {}, {}, true},
        Picture{"SnowmanFireplace", "snowman", {}, {ITEM_MATCH}, false},
        Picture{"SnowmanFireplace", "carrot", {}, {ITEM_MATCH}, true},
        Picture{"SnowmanFireplace", "carrot", {}, {}, false}));

struct UnopenedLock {
    std::string name;
    std::vector<ConditionType> done;
    ConditionType recorded;
    std::optional<ConditionType> untouched = {};
};

void PrintTo(const UnopenedLock& lock, std::ostream* out)
{
    *out << lock.name;
}

class FireplaceBlackDoor : public GameTest, public testing::WithParamInterface<UnopenedLock> { };

// A lock found solved and not yet followed by its opening opens the door a second later; which opening that records
// follows the round, not the lock.
TEST_P(FireplaceBlackDoor, OpensByItselfForALockSolvedAndNotYetOpened)
{
    const UnopenedLock& lock = GetParam();
    for (const auto condition : lock.done)
        complete(condition);
    stage.open("FireplaceBlack");
    stage.wait(0.9);
    EXPECT_FALSE(shows(DOOR));
    EXPECT_TRUE(isComplete(lock.recorded));
    stage.wait(0.2);
    EXPECT_TRUE(shows(DOOR));
    if (lock.untouched) {
        EXPECT_FALSE(isComplete(*lock.untouched));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FireplaceBlackDoor,
    testing::Values(UnopenedLock{"FirstLockFirstRound", {FIREPLACE_UNLOCKED}, FIREPLACE_OPENED, FIREPLACE_OPENED_2},
                    UnopenedLock{
                        "FirstLockSecondRound", {ESCAPED, FIREPLACE_UNLOCKED}, FIREPLACE_OPENED_2, FIREPLACE_OPENED},
                    UnopenedLock{"SecondLockSecondRound",
                                 {ESCAPED, FIREPLACE_UNLOCKED, FIREPLACE_OPENED, FIREPLACE_UNLOCKED_2},
                                 FIREPLACE_OPENED_2}),
    [](const auto& test) { return test.param.name; });

} // namespace
