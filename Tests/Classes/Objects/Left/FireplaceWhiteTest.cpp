#include "Tests/Support/GameTest.h"

namespace {

using FireplaceWhiteTest = GameTest;

constexpr auto FIRE = "FireplaceWhite.csb/front/particle";
constexpr auto WOOD = "FireplaceWhite.csb/front/wood";

// Only the opened bottle puts the fire out. The black-out holds all input, and afterwards the fire stays out here and
// on the wall.
TEST_F(FireplaceWhiteTest, OnlyTheOpenedBottlePutsTheFireOutForGood)
{
    stage.enterRoom();
    press("footer/left");
    press("HomeLayer.csb/left/fireplace");
    select(ITEM_PET_BOTTLE);
    press(WOOD);
    EXPECT_FALSE(isUsed(ITEM_PET_BOTTLE)) << "the bottle is shut";

    completed({BOTTLE_OPENED});
    stage.tap(WOOD);
    EXPECT_TRUE(isUsed(ITEM_PET_BOTTLE));
    stage.wait(5.9);
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.2);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_EQ(stage.node(WOOD).getOpacity(), TRANSPARENT);
    EXPECT_EQ(stage.node("FireplaceWhite.csb/front/black").getOpacity(), TRANSPARENT);

    press("footer/back");
    EXPECT_FALSE(shows("HomeLayer.csb/left/particle") || shows("HomeLayer.csb/left/wood"));
    press("HomeLayer.csb/left/fireplace");
    EXPECT_FALSE(shows(FIRE));
    EXPECT_EQ(stage.node(WOOD).getOpacity(), TRANSPARENT);
}

// In the second round a blue stocking hangs from the mantel, with a gingerbread man in it, until he is found.
TEST_F(FireplaceWhiteTest, TheBlueStockingHangsInTheSecondRoundUntilItsGingerbreadManIsFound)
{
    stage.enterRoom();
    press("footer/left");
    press("HomeLayer.csb/left/fireplace");
    EXPECT_FALSE(shows("FireplaceWhite.csb/front/bonus"));

    completed({ESCAPED});
    press("footer/back");
    EXPECT_TRUE(shows("HomeLayer.csb/left/stocking"));
    press("HomeLayer.csb/left/fireplace");
    press("FireplaceWhite.csb/front/bonus");
    ASSERT_EQ(topView(), "SocksBlue");
    press("SocksBlue.csb/front/bonus");
    EXPECT_TRUE(isGot(GINGER_IN_SOCK));
    stage.settle();
    press("footer/back");
    EXPECT_FALSE(shows("FireplaceWhite.csb/front/bonus"));
    press("footer/back");
    EXPECT_FALSE(shows("HomeLayer.csb/left/stocking"));
}

} // namespace
