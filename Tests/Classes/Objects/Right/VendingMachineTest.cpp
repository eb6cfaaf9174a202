/*
 * Plays the vending machine with simulated taps and checks what goes in, what comes out and when
 * input is off. SetUp leaves a test at the machine's front; from there a coin goes in through the
 * insert close-up and a drink comes out through the pocket view. What the machine sells next
 * depends on progress, so a test that needs a later sale sets that progress before it opens the
 * close-up. The roulette's digits are compared with the answer of the television drawer's lock.
 */
#include "Tests/Support/GameTest.h"

#include "Classes/Objects/Locks/Locks.h"

namespace {

/// Starts at the front of the machine, from the right wall.
class VendingMachineTest : public GameTest {
protected:
    void SetUp() override
    {
        stage.enterRoom();
        press("footer/right");
        press("right/left");
        ASSERT_EQ(topView(), "VendingMachine");
    }

    /// Puts the coin in through the slot's close-up, and waits for the close-up to have gone.
    void insert(ItemType coin)
    {
        press("front/lever");
        ASSERT_EQ(topView(), "VendingMachineInsert");
        select(coin);
        // Empties the list of played sounds, so a caller that reads effects() afterwards gets the
        // sounds of this coin alone.
        effects();
        stage.tap("front/obj");
        stage.wait(1.2);
        // Both outcomes fit this one check: a coin that was taken is used and input is off, a
        // refused one is still unused and input is on.
        EXPECT_EQ(stage.isBlocked(), isUsed(coin)) << "input is off while a coin that went in drops";
        // By 2.6 s after the tap a coin that bought a drink has led back to the front. After a
        // refusal the close-up is still open, and the caller has to press the back button itself.
        stage.wait(1.4);
    }

    // Must start at the machine's front with this drink waiting, and ends there again. Picking the
    // drink up opens the item view, which is closed before the back button leaves the pocket.
    void takeTheDrink(const std::string& drink)
    {
        press("front/item");
        press("VendingMachinePocket.csb/front/" + drink);
        press("itemViewLayer/close");
        press("footer/back");
    }

    static std::string lockAnswer()
    {
        std::string digits;
        // Read from the lock's own constant, so a new password changes the expectation with it.
        // Each digit has to be a single character, because the tests compare place by place.
        for (const int digit : TvDrawerInputCenter2::CORRECT_PASSWORDS)
            digits += std::to_string(digit);
        return digits;
    }

    std::string roulette() const
    {
        std::string digits;
        // The places are the nodes action_/1 to action_/6, and their texts can be read before the
        // display has come up. A node that is not a Text makes the reference cast throw, which
        // fails the test.
        for (int place = 1; place <= 6; ++place)
            digits += dynamic_cast<const Text&>(stage.node("action_/" + std::to_string(place))).getString();
        return digits;
    }
};

TEST_F(VendingMachineTest, SellsByCountAndRefusesACoinWhileADrinkWaits)
{
    EXPECT_FALSE(shows("VendingMachine.csb/front/white"));
    press("front/item");
    EXPECT_TRUE(shows("VendingMachinePocket.csb/front/number"));
    press("footer/back");

    // Any coin buys the first drink: the machine counts, it does not look at the coin.
    insert(ITEM_CANNON_COIN);
    EXPECT_THAT(effects(), ElementsAre("insert_coin.mp3", "VendingMachine.mp3"));
    ASSERT_EQ(topView(), "VendingMachine");
    EXPECT_TRUE(shows("VendingMachine.csb/front/white"));
    EXPECT_THAT(stage.bar(), Not(Contains(ITEM_CANNON_COIN)));

    // The white drink still waits, so this coin is refused and stays in the bar. The same coin
    // buys the black drink further down, once the white one has been taken.
    insert(ITEM_BANK_COIN);
    EXPECT_EQ(topView(), "VendingMachineInsert");
    EXPECT_THAT(stage.bar(), Contains(ITEM_BANK_COIN));
    press("footer/back");

    takeTheDrink("white");
    EXPECT_THAT(stage.bar(), Contains(ITEM_PET_BOTTLE));
    EXPECT_FALSE(shows("VendingMachine.csb/front/white"));

    insert(ITEM_BANK_COIN);
    EXPECT_TRUE(shows("VendingMachine.csb/front/black"));
    press("footer/back");
    EXPECT_TRUE(shows("right/black"));

    // What the machine took and what it owes outlast a stop.
    stage.restart();
    stage.enterRoom();
    press("footer/right");
    EXPECT_TRUE(shows("right/black"));
    EXPECT_THAT(stage.bar(), Not(Contains(ITEM_BANK_COIN)));
}

TEST_F(VendingMachineTest, OnlyACoinGoesIn)
{
    press("front/lever");
    // ITEM_NONE has to come first: it skips select() and so tests the empty hand, and nothing in
    // the loop puts the key down again.
    for (const ItemType other : {ITEM_NONE, ITEM_KEY}) {
        if (other != ITEM_NONE)
            select(other);
        effects();
        press("front/obj");
        EXPECT_THAT(effects(), IsEmpty());
        EXPECT_EQ(topView(), "VendingMachineInsert");
    }
}

TEST_F(VendingMachineTest, TheThirdCoinSpinsTheRouletteOntoTheNumberOfTheTelevisionsLock)
{
    // Two spent coins and two used drinks leave nothing waiting, so ITEM_COIN_2 counts as the
    // third coin.
    used({ITEM_BANK_COIN, ITEM_CANNON_COIN, ITEM_PET_BOTTLE, ITEM_ENERGY_DRINK});
    completed({ESCAPED});
    press("front/lever");
    select(ITEM_COIN_2);
    const std::string still = roulette();
    effects();
    stage.tap("front/obj");
    stage.wait(3.2);
    EXPECT_TRUE(shows("action_"));
    EXPECT_EQ(roulette(), still) << "the places spin only once the display has come up";

    // Nothing, not even the back button, interrupts it.
    stage.wait(9);
    // 12.2 s after the tap the digits are final but input is still off; it is back by 12.7 s.
    EXPECT_TRUE(stage.isBlocked());
    stage.tap("footer/back");
    EXPECT_EQ(topView(), "VendingMachineInsert");
    EXPECT_EQ(roulette(), lockAnswer());
    stage.wait(0.5);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_FALSE(shows("action_"));
    EXPECT_EQ(topView(), "VendingMachineInsert");
    EXPECT_EQ(std::ranges::count(effects(), "pi.mp3"), 60) << "ten beeps while each place stops";

    press("footer/back");
    EXPECT_TRUE(shows("VendingMachine.csb/front/wine"));
    EXPECT_TRUE(shows("VendingMachine.csb/front/number"));
    takeTheDrink("wine");
    EXPECT_THAT(stage.bar(), Contains(ITEM_WINE));
    press("front/item");
    EXPECT_FALSE(shows("VendingMachinePocket.csb/front/number"));
    EXPECT_FALSE(shows("VendingMachinePocket.csb/front/wine"));
    press("footer/back");

    // After the third sale the lever opens a different view, which keeps the number on show under
    // the same node names.
    press("front/lever");
    ASSERT_EQ(topView(), "VendingMachineNumber");
    EXPECT_EQ(roulette(), lockAnswer());
}

TEST_F(VendingMachineTest, TheLastPlaceFlashesTheFirstDigitWhileItSpinsAndStopsOnItsOwn)
{
    used({ITEM_BANK_COIN, ITEM_CANNON_COIN, ITEM_PET_BOTTLE, ITEM_ENERGY_DRINK});
    completed({ESCAPED});
    press("front/lever");
    select(ITEM_COIN_2);
    stage.tap("front/obj");

    // Each step of a spin flips the place once; every tenth step shows a digit that is not drawn at random.
    const auto& last = dynamic_cast<const Text&>(stage.node("action_/6"));
    std::string flashed;
    bool shown = last.isVisible();
    int steps = 0;
    // At 60 frames a second this is 13 s, past the 12.7 s by which the test above finds input free
    // again. The loop looks after every frame, since two flips between two looks would go
    // uncounted.
    for (int frame = 0; frame < 13 * 60; ++frame) {
        stage.step();
        if (last.isVisible() != shown) {
            shown = !shown;
            if (++steps % 10 == 0)
                flashed += last.getString();
        }
    }
    const auto answer = lockAnswer();
    // 120 steps give twelve digits, at steps 10, 20 and so on up to 120. The first eleven are the
    // answer's first digit and the twelfth is the place's own: an answer of 123456 would flash
    // eleven 1s and then a 6.
    EXPECT_EQ(steps, 6 * 20);
    EXPECT_EQ(flashed, std::string(11, answer.front()) + answer.back());
}

TEST_F(VendingMachineTest, ASecondCoinInTheSameVisitCannotPushTheBoughtDrinkOutOfReach)
{
    completed({ESCAPED});
    holding({ITEM_BANK_COIN});
    press("front/lever");
    select(ITEM_COIN_2);
    press("front/obj");
    stage.settle();
    // Here the close-up stays open after the purchase, which is what makes a second coin in the
    // same visit possible.
    ASSERT_EQ(topView(), "VendingMachineInsert");

    select(ITEM_BANK_COIN);
    press("front/obj");
    EXPECT_THAT(stage.bar(), Contains(ITEM_BANK_COIN));
    press("footer/back");
    EXPECT_TRUE(shows("VendingMachine.csb/front/white"));
}

} // namespace
