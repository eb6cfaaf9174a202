/*
 * Sells a drink for each coin and, once all the coins are in, shows a number in the machine's
 * window. No state is kept here: the coins used and the items got decide what is drawn. The lever
 * leads to `VendingMachineInsert`, which uses the selected coin and then closes or, in the second
 * round, spins the number. Taking the drink from `VendingMachinePocket` frees the machine for the
 * next coin.
 */
#include "Classes/Objects/Right/VendingMachine.h"

#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Objects/Right/RightWallState.h"

using namespace Actions;

namespace {

// The number shown is another lock's solution, taken by reference, so a change there reaches the
// window and the spin as well.
constexpr auto& ROULETTE_ANSWER = TvDrawerInputCenter2::CORRECT_PASSWORDS;
constexpr int ALL_COINS = VENDING_COINS.size();

} // namespace

void VendingMachine::showDrinkWaiting(const Page& picture)
{
    // At most one of the three is shown, because the coin count picks a single drink: with 2 coins
    // used it is `VENDING_DRINKS[1]`, the energy drink, until that is got.
    picture.showIf(Name::WHITE, isDrinkWaiting(ITEM_PET_BOTTLE));
    picture.showIf(Name::BLACK, isDrinkWaiting(ITEM_ENERGY_DRINK));
    picture.showIf(Name::WINE, isDrinkWaiting(ITEM_WINE));
}

void VendingMachine::showTheNumber(const Page& window)
{
    for (int place = 1; place <= static_cast<int>(ROULETTE_ANSWER.size()); ++place)
        window.part<Text>(std::to_string(place))->setString(std::to_string(ROULETTE_ANSWER[place - 1]));
}

void VendingMachine::setup()
{
    showTheNumber(Page(part(Name::NUMBER)));
    onTap(Name::LEVER, [this] {
        if (isShown(Name::NUMBER))
            showNextLayer(VendingMachineNumber::create());
        else
            showNextLayer(VendingMachineInsert::create());
    });
    opens<VendingMachinePocket>(Name::ITEM);
}

void VendingMachine::loadLayer()
{
    showDrinkWaiting(*this);
    showIf(Name::NUMBER, coinsInserted() == ALL_COINS);
}

void VendingMachineInsert::setup()
{
    onTap(Name::OBJ, [this] {
        const auto* coin = std::ranges::find_if(VENDING_COINS, isSelected);
        // Judged at each tap: a second coin in the same visit must not push a bought drink out of reach.
        if (coin == VENDING_COINS.end() || isAnyDrinkWaiting())
            return;
        useItem(*coin);
        blockInputAtMost(2.5f);
        playEffectAfter(1, Sound::INSERT_COIN);
        playEffectAfter(2.5f, Sound::VENDING_MACHINE);
        // The coin takes 1.5 seconds to come and go, and only then does the view close or spin.
        animate(Name::OBJ, fadeIn(0.5f), delay(0.5f), fadeOut(0.5f), call([this] {
                    if (isSecondRound())
                        action();
                    else
                        close();
                }));
    });
}

void VendingMachineInsert::action()
{
    constexpr float SPIN_START = 2.5f;
    // The sum of the window's steps below: 0.5 + 1 + 8.5 + 1. Place n stops about 2.5 + n seconds
    // in and the window starts to fade at 10, so up to seven places can finish in time.
    blockInputAtLeast(11);
    const Page window(part(Name::ACTION_));
    const int places = static_cast<int>(ROULETTE_ANSWER.size());
    for (int number = 1; number <= places; ++number) {
        auto* place = window.part<Text>(std::to_string(number));
        // The last place flashes the first place's digit while it spins, and stops on its own.
        const int flashed = ROULETTE_ANSWER[number == places ? 0 : number - 1];
        after(SPIN_START, [=, this] { spin(place, number, flashed, ROULETTE_ANSWER[number - 1]); });
    }
    animate(Name::ACTION_, delay(0.5f), fadeIn(1), delay(8.5f), fadeOut(1));
}

/// Place n blinks through random digits for n seconds, flashing a digit every tenth step, and stops on its own.
/// It flips an even number of times, so it ends shown.
void VendingMachineInsert::spin(Text* place, int number, int flashed, int digit)
{
    constexpr float STEP_SECONDS = 0.05f;
    constexpr int STEPS_A_SECOND = 20;
    constexpr int BEEPS = 10;
    // The beeps fill the last second of the place's spin: for place 3 they run from 2.0 to 2.9
    // seconds.
    for (int beep = 0; beep < BEEPS; ++beep)
        playEffectAfter(static_cast<float>(number - 1) + 0.1f * static_cast<float>(beep), Sound::PI);
    const int steps = STEPS_A_SECOND * number;
    for (int step = 0; step < steps; ++step) {
        after(STEP_SECONDS * static_cast<float>(step), [place, step, steps, flashed, digit] {
            place->setVisible(!place->isVisible());
            // Place 2 takes 40 steps and flashes at steps 9, 19 and 29; step 39 is its last and
            // shows `digit` instead. A place that starts shown is visible after odd steps, so no
            // flash falls on a hidden one.
            const auto shown = step % 10 == 9 ? static_cast<unsigned>(flashed) : Engine::randomNumber() % 10;
            place->setString(std::to_string(step == steps - 1 ? static_cast<unsigned>(digit) : shown));
        });
    }
}

void VendingMachinePocket::setup()
{
    // `setItemEvent` shows each drink not yet got, bought or not; `loadLayer` has to run
    // afterwards to leave only the one waiting.
    setItemEvent(ITEM_WINE, part(Name::WINE));
    setItemEvent(ITEM_PET_BOTTLE, part(Name::WHITE));
    setItemEvent(ITEM_ENERGY_DRINK, part(Name::BLACK));
}

void VendingMachinePocket::loadLayer()
{
    VendingMachine::showDrinkWaiting(*this);
    // The reverse of the machine's own view: here the part shows until the last coin is in.
    showIf(Name::NUMBER, coinsInserted() != ALL_COINS);
}
