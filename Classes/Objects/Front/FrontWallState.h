#pragma once

#include "Classes/Common/Rules.h"

// Where the story of the front wall stands. The wall and its close-ups ask here, so that they always agree.

/// He falls when the white fire is doused and gets up after a drink. In the second round he lies there again, asleep.
inline bool isSantaOnTheFloor()
{
    return (isUsed(ITEM_PET_BOTTLE) && !isUsed(ITEM_ENERGY_DRINK)) || isSecondRound();
}

/// Santa has got up, and his sack still lies on the floor with the key.
inline bool isSackLeftBehind()
{
    return isUsed(ITEM_ENERGY_DRINK) && !isGot(ITEM_KEY);
}

inline bool isSantaAtTheBed()
{
    return isUsed(ITEM_ENERGY_DRINK) && !isUsed(ITEM_RECORDER) && !isSecondRound();
}

inline bool isGirlInBed()
{
    return !isUsed(ITEM_RECORDER) || isSecondRound();
}

inline bool isBlackFireBurning()
{
    return isUsed(ITEM_MATCH) && !isSecondRound();
}

inline bool hasSnowmanMelted()
{
    return isUsed(ITEM_MATCH);
}

inline bool isCarrotInTheTub()
{
    return hasSnowmanMelted() && !isGot(ITEM_CARROT);
}
