/*
 * Checks the trades in which an item used on the right spot is swapped for another. One
 * parameterized test runs for each Trade; the others follow the child's trade, from the SnowmanRed
 * view that leads to him to the moment of the swap.
 */
#include "Tests/Support/GameTest.h"

namespace {

struct Trade {
    std::string view, spot, picture;
    ItemType given, received;
};

class FrontWallTrade : public GameTest, public testing::WithParamInterface<Trade> { };

TEST_P(FrontWallTrade, TakesOnlyItsItemAndWorksWithAFullBar)
{
    const Trade& deal = GetParam();
    stage.open(deal.view);
    // Four items foreign to both trades sit beside the given one, so the swap may not depend on a
    // free place.
    holding({ITEM_BANK, ITEM_KEY, ITEM_FOOT, ITEM_STAR, deal.given});
    select(ITEM_HAMMER);
    press(deal.spot);
    EXPECT_FALSE(shows(deal.picture));

    select(deal.given);
    press(deal.spot);
    EXPECT_THAT(stage.bar(), Contains(deal.received));

    // After a restart the swap and its picture have to come from saved progress.
    stage.restart();
    stage.open(deal.view);
    EXPECT_THAT(stage.bar(), testing::AllOf(Contains(deal.received), Not(Contains(deal.given))));
    EXPECT_TRUE(shows(deal.picture));
}

// The view also serves as the name of the test, so each trade needs a view of its own.
INSTANTIATE_TEST_SUITE_P(
    , FrontWallTrade,
    testing::Values(Trade{"Sofa", "Sofa.csb/front/open", "Sofa.csb/front/bread", ITEM_KNIFE, ITEM_BREAD},
                    Trade{"Child", "Child.csb/front", "Child.csb/front/candy", ITEM_CANDY, ITEM_CHILDS_MATCH_STICK}),
    [](const auto& test) { return test.param.view; });

using SnowmanRedTest = GameTest;

TEST_F(SnowmanRedTest, LeadsToTheChildAndShowsHimHappyAfterwards)
{
    stage.enterRoom();
    press("front/left");
    EXPECT_FALSE(shows("SnowmanRed.csb/front/candy"));
    press("front/candy");
    ASSERT_EQ(topView(), "Child");
    holding({ITEM_CHILDS_MATCH_STICK});
    press("footer/back");
    EXPECT_TRUE(shows("SnowmanRed.csb/front/candy"));
}

// The match stick comes as the candy reaches his hand, and nothing can be tapped meanwhile.
TEST_F(SnowmanRedTest, TheChildGivesHisMatchStickOnceTheCandyIsInHisHand)
{
    stage.open("Child");
    select(ITEM_CANDY);
    stage.tap("Child.csb/front");
    // At 1.3 seconds nothing has changed hands and at 1.6 both items have, so the swap falls in
    // between.
    stage.wait(1.3);
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_THAT(stage.bar(), Contains(ITEM_CANDY));
    EXPECT_THAT(stage.bar(), Not(Contains(ITEM_CHILDS_MATCH_STICK)));
    stage.wait(0.3);
    EXPECT_THAT(stage.bar(), Contains(ITEM_CHILDS_MATCH_STICK));
    EXPECT_THAT(stage.bar(), Not(Contains(ITEM_CANDY)));
}

} // namespace
