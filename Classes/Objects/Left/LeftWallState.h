#pragma once

#include "Classes/Common/Rules.h"

// Where the story of the left wall stands. The wall and its close-ups ask here, so that they always agree.

/// In the second round the reindeer has run off, and a target stands in its place until the cork gun brings it back.
inline bool isReindeerHome()
{
    return !isSecondRound() || isComplete(REINDEER_RETURNED);
}

/// Shot out of its place and not back yet: it peeks in from outside, and comes home once nobody looks.
inline bool isReindeerAway()
{
    return isUsed(ITEM_GUN) && !isReindeerHome();
}

/// The star hangs in the reindeer's antlers until it is taken.
inline bool isStarOnTheReindeer()
{
    return !isGot(ITEM_STAR);
}

/// The recorder sends the girl sleepwalking to the hut's gate, where she stays.
inline bool isSleepwalkerAtTheHut()
{
    return isUsed(ITEM_RECORDER);
}

/// The reindeer comes back with a gingerbread man on its back.
inline bool isGingerOnReindeer()
{
    return isComplete(REINDEER_RETURNED) && !isGot(GINGER_ON_REINDEER);
}

/// Once the television chest's middle drawer is opened in the second round, its front bears the display that the
/// vending machine's roulette answers.
inline bool hasTvDrawerVendingFront()
{
    return isSecondRound() && isComplete(TV_CENTER_OPENED);
}

/// The blue stocking of the second round hangs from the mantel until its gingerbread man is found.
inline bool isBlueStockingHanging()
{
    return isHiding(GINGER_IN_SOCK);
}
