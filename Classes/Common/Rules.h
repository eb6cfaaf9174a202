#pragma once

// The words in which the room and the item puzzles state their rules.

#include "Classes/Common/InputBlocks.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Manager/SoundManager.h"

bool isComplete(ConditionType condition);
void complete(ConditionType condition);
bool isSecondRound();

/// Stays true once the item has been used.
bool isGot(ItemType item);
bool isUsed(ItemType item);
/// Whether the second round is on and that gingerbread man is still to be found.
inline bool isHiding(ItemType gingerbreadMan)
{
    return isSecondRound() && !isGot(gingerbreadMan);
}
/// Whether this is the item that the player is using: the one selected in the bar.
bool isSelected(ItemType item);
/// Takes the item out of the bar for good.
void useItem(ItemType item);
/// Puts the item into the bar and shows it.
void giveItem(ItemType item);
/// Uses some items up for another in one save, so that a stop cannot leave the player with neither.
void trade(std::initializer_list<ItemType> taken, ItemType given);

void playEffect(const char* file, float volume = 1);
void playEffectAfter(float delay, const char* file, float volume = 1);
