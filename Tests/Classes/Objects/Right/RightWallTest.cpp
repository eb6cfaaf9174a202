/*
 * Checks what the right wall of the room shows for a given progress. The parameterised test sets
 * up used coins and taken drinks before it enters the room, then compares the three drink pictures
 * with the one expected. The other starts a fresh game, checks which parts are hidden and goes
 * through the spots to their views and back.
 */
#include "Tests/Support/GameTest.h"

namespace {

// The cases turn on how many coins were used against how many drinks were taken: ITEM_COIN_2 alone
// gives "white", two coins with ITEM_PET_BOTTLE taken give "black", and one coin with one drink
// leaves nothing waiting.
struct Drinks {
    std::vector<ItemType> used;
    std::vector<ItemType> taken;
    // The value "none" matches no picture's name, so the test then expects all three to be hidden.
    std::string shown;
};

/// The wall's pocket shows the drink that the machine owes, whichever coins bought it.
class RightWallDrinks : public GameTest, public testing::WithParamInterface<Drinks> { };

TEST_P(RightWallDrinks, ShowTheDrinkThatWaits)
{
    for (const auto item : GetParam().used)
        used({item});
    for (const auto item : GetParam().taken)
        holding({item});
    stage.enterRoom();
    press("footer/right");
    for (const std::string drink : {"white", "black", "wine"}) {
        SCOPED_TRACE(drink);
        EXPECT_EQ(shows("right/" + drink), drink == GetParam().shown);
    }
}

INSTANTIATE_TEST_SUITE_P(, RightWallDrinks,
                         testing::Values(Drinks{{}, {}, "none"}, Drinks{{ITEM_COIN_2}, {}, "white"},
                                         Drinks{{ITEM_BANK_COIN}, {ITEM_PET_BOTTLE}, "none"},
                                         Drinks{{ITEM_BANK_COIN, ITEM_CANNON_COIN}, {ITEM_PET_BOTTLE}, "black"},
                                         Drinks{{ITEM_BANK_COIN, ITEM_CANNON_COIN, ITEM_COIN_2},
                                                {ITEM_PET_BOTTLE, ITEM_ENERGY_DRINK},
                                                "wine"},
                                         Drinks{{ITEM_BANK_COIN, ITEM_CANNON_COIN, ITEM_COIN_2},
                                                {ITEM_PET_BOTTLE, ITEM_ENERGY_DRINK, ITEM_WINE},
                                                "none"}));

using RightWallTest = GameTest;

TEST_F(RightWallTest, ANewGameShowsOnlyTheNutcrackerAndEachSpotOpensItsView)
{
    stage.enterRoom();
    press("footer/right");
    EXPECT_TRUE(shows("right/doll"));
    for (const auto* hidden : {"foot", "bonus", "peeking", "santa", "bag", "no", "glass", "obj"})
        EXPECT_FALSE(shows(std::string("right/") + hidden)) << hidden;

    // Going back after each view puts the room on top again for the next spot.
    for (const auto& [spot, view] :
         {std::pair{"left", "VendingMachine"}, {"door", "Door"}, {"right", "SnowmanGreen"}}) {
        press(std::string("right/") + spot);
        EXPECT_EQ(topView(), view);
        press("footer/back");
    }

    // The spilt snow and its pail at the snowman's feet are his too.
    run("tap 540 300\nsettle");
    EXPECT_EQ(topView(), "SnowmanGreen");
}

} // namespace
