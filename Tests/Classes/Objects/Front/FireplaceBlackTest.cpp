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
    press(DOOR);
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

TEST_F(SofaTest, TheCushionLiftsOnlyInTheSecondRound)
{
    stage.open("FireplaceBlackView");
    press("front/obj");
    press("front/open");
    EXPECT_FALSE(shows("Sofa.csb/front/open"));

    completed({ESCAPED});
    run("tap footer/back\ntap front/obj\ntap front/open\ntap front/open");
    EXPECT_FALSE(shows("Sofa.csb/front/item"));
    run("tap front/open\ntap front/item\nwait 0.3");
    EXPECT_THAT(stage.bar(), Contains(ITEM_CORK_SCREW));
}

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
