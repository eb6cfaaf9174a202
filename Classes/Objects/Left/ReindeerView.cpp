/*
 * Draws the hut and decides where its spots lead. Using the driver brings the gate down: loading
 * then shows the way to `Castle`, hides the doorbell and lets the reindeer be tapped. Until then,
 * holding the doorbell shows a wish.
 */
#include "Classes/Objects/Left/ReindeerView.h"

#include "Classes/Objects/Left/Castle.h"
#include "Classes/Objects/Left/Corn.h"
#include "Classes/Objects/Left/LeftWallState.h"
#include "Classes/Objects/Left/Reindeer.h"

namespace {

/// The doorbell's own picture is the wish for the driver.
constexpr auto DOORBELL = Name::ACTION_;
constexpr auto WISH_FOR_RECORDER = "action_2";

} // namespace

void ReindeerView::setup()
{
    opens<Corn>(Name::CORN);
    opens<Castle>(Name::BREAK);
    opens<Reindeer>(Name::DEER);
    part(DOORBELL)->setTouchCallback([this](TouchPhase phase) {
        // A finger that moves keeps the wish up; a phase other than the start or a move takes it
        // down.
        if (!isMemoPadSliding() && phase != TouchPhase::Moved)
            showWish(phase == TouchPhase::Began);
    });
}

void ReindeerView::showWish(bool ringing)
{
    // At most one wish shows: first the recorder, then, once that is used, the driver.
    opaqueIf(WISH_FOR_RECORDER, ringing && !isUsed(ITEM_RECORDER));
    opaqueIf(DOORBELL, ringing && isUsed(ITEM_RECORDER) && !isUsed(ITEM_DRIVER));
}

void ReindeerView::loadLayer()
{
    const bool gateDown = isUsed(ITEM_DRIVER);
    Corn::showScrews(*this);
    showIf(Name::BREAK, gateDown);
    showIf(DOORBELL, !gateDown);
    // The reindeer is the spot that leads to it.
    Reindeer::showReindeer(*this, {Name::DEER});
    part(Name::DEER)->setTouchEnabled(gateDown);
    showIf(Name::OBJ, isSecondRound() && !isUsed(ITEM_GUN));
    showIf(Name::STAR, isStarOnTheReindeer());
    showIf(Name::GIRL, isSleepwalkerAtTheHut());
}
