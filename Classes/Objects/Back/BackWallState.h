#pragma once

#include "Classes/Common/Rules.h"
#include "Classes/Objects/Right/RightWallState.h"

// Where the story of the back wall stands. The wall and its close-ups ask here, so that they always agree.

/// The cannon's first shot bursts the party ball over the tree.
inline bool isPartyBallBurst()
{
    return isComplete(CANNON_FIRED);
}

/// The lever raises the fire engine's ladder, which reaches the top of the tree.
inline bool isLadderUp()
{
    return isUsed(ITEM_LEVER);
}

/// The star switches the tree's lights on. They stay dark in the second round.
inline bool areTreeLightsOn()
{
    return isUsed(ITEM_STAR) && !isSecondRound();
}

/// In the second round a gingerbread man sits in the cannon until its shot sends him to the top of the tree.
inline bool isGingerInCannon()
{
    return isSecondRound() && !isComplete(CANNON_FIRED_2);
}

inline bool isGingerOnTreeTop()
{
    return isComplete(CANNON_FIRED_2) && !isGot(GINGER_ON_TREE);
}
