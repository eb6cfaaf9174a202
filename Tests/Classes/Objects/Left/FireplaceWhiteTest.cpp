#include "Classes/Manager/SoundManager.h"
#include "Engine/Particles/ParticleSystem.h"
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
    effects();
    stage.tap(WOOD);
    EXPECT_TRUE(isUsed(ITEM_PET_BOTTLE));
    EXPECT_FALSE(dynamic_cast<Engine::ParticleSystem&>(stage.node(FIRE)).isActive());
    stage.wait(2.9);
    EXPECT_THAT(effects(), ElementsAre(Sound::FUSE));
    stage.wait(0.2);
    EXPECT_THAT(effects(), ElementsAre(Sound::FALL_OBJ));
    stage.wait(2.8);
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

// Hooks on the mantel until Santa has had his drink, then his stockings; in the second round neither.
TEST_F(FireplaceWhiteTest, TheMantelShowsHooksThenStockingsOnlyInTheFirstRound)
{
    struct Case {
        const char* what;
        std::function<void()> progress;
        bool hooks, stockings;
    };
    const Case cases[]{
        {"at first", [] {}, true, false},
        {"after the drink", [this] { used({ITEM_ENERGY_DRINK}); }, false, true},
        {"in the second round", [this] { completed({ESCAPED}); }, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.progress();
        stage.open("FireplaceWhite");
        EXPECT_EQ(shows("FireplaceWhite.csb/front/none"), each.hooks);
        EXPECT_EQ(shows("FireplaceWhite.csb/front/socks"), each.stockings);
    }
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
    press("itemViewLayer/close");
    press("footer/back");
    ASSERT_EQ(topView(), "FireplaceWhite");
    EXPECT_FALSE(shows("FireplaceWhite.csb/front/bonus"));
    press("footer/back");
    ASSERT_EQ(topView(), "HomeLayer");
    EXPECT_FALSE(shows("HomeLayer.csb/left/stocking"));
}

} // namespace
