#pragma once

#include "Classes/Common/Rules.h"

#include <algorithm>
#include <array>

// Where the story of the right wall stands. The wall and its close-ups ask here, so that they always agree.

/// The machine sells by count, not by coin: the first coin buys the bottle, the second the drink, the third the wine.
inline constexpr std::array VENDING_COINS{ITEM_BANK_COIN, ITEM_CANNON_COIN, ITEM_COIN_2};
inline constexpr std::array VENDING_DRINKS{ITEM_PET_BOTTLE, ITEM_ENERGY_DRINK, ITEM_WINE};

inline int coinsInserted()
{
    return static_cast<int>(std::ranges::count_if(VENDING_COINS, isUsed));
}

/// Whether this drink lies in the pocket, bought and not yet taken.
inline bool isDrinkWaiting(ItemType drink)
{
    const int coins = coinsInserted();
    return coins > 0 && VENDING_DRINKS[coins - 1] == drink && !isGot(drink);
}

/// The machine takes no coin while a drink it sold still lies in the pocket.
inline bool isAnyDrinkWaiting()
{
    return std::ranges::any_of(VENDING_DRINKS, isDrinkWaiting);
}

/// The bread, once in the toaster, shows there as two slices; the second round's toaster is empty.
inline bool isToastInTheToaster()
{
    return isUsed(ITEM_BREAD) && !isSecondRound();
}

/// The nutcracker stands in front of the door until he has his foot and the room has turned away from him.
inline bool isNutcrackerAtTheDoor()
{
    return !isComplete(NUTCRACKER_GONE);
}

inline bool hasNutcrackerHisFoot()
{
    return isUsed(ITEM_FOOT) && isNutcrackerAtTheDoor();
}
