/*
 * Puts the locks' remembered settings back to their defaults, and holds the one answer check that
 * tolerates more than the exact answer.
 */
#include "Classes/Objects/Locks/Locks.h"

#include "Classes/Objects/Left/Corn.h"

// Sequence locks are absent because their presses live in the panel and start afresh with it.
void Locks::resetAll()
{
    LampInput::reset();
    TvDrawerInputTop::reset();
    TvDrawerInputCenter::reset();
    TvDrawerInputBottom::reset();
    ToasterDrawerInputTop::reset();
    ToasterDrawerInputBottom::reset();
    FireplaceBlackInput::reset();
    RefrigeratorBottomInput::reset();
    RefrigeratorDoorInput::reset();
    resetSecondRound();
    Corn::currentScrewFlgs.fill(true);
}

void Locks::resetSecondRound()
{
    TvDrawerInputCenter2::reset();
    ToasterDrawerInputBottom2::reset();
    FireplaceBlackInput2::reset();
}

bool TvDrawerInputBottom::showsAnswer() const
{
    constexpr std::size_t EXACT_WAGONS = 3;
    for (std::size_t i = 0; i < currentBarList.size(); ++i) {
        // 2, 4, 1, 4, 4, 4 passes, as 4 covers 3 and 1; a 3 in the last place fails against 4.
        if (i < EXACT_WAGONS ? currentBarList[i] != CORRECT_BAR_LIST[i] : currentBarList[i] < CORRECT_BAR_LIST[i])
            return false;
    }
    return true;
}
