#include "Classes/Objects/Locks/LockPanel.h"

#include "Classes/Common/InputBlocks.h"

namespace {

/// Tapping through the answer faster than this opens nothing.
constexpr float SETTLE_SECONDS = 0.3f;

} // namespace

void LockPanel::setupButton(Widget* button)
{
    const int index = std::stoi(button->getName()) - 1;
    showState(*button, index);
    setWidgetEvent(button, [=, this] {
        if (isComplete(terms().completes))
            return;
        _elapsed = 0;
        press(*button, index);
        showState(*button, index);
        playEffect(Sound::VANITY_BTN);
    });
}

void LockPanel::update(float seconds)
{
    _elapsed += seconds;
    const bool matched =
        showsAnswer() && !isComplete(terms().completes) && (terms().needs == ITEM_NONE || isUsed(terms().needs));
    const bool succeeds = matched && _elapsed > SETTLE_SECONDS;
    blockBars(matched && !succeeds);
    if (succeeds) {
        // The shared block goes at the pop, a second on, and with it any shared block that is up then; the lock's own
        // block, put up in `close`, holds input off past that until the furniture has opened.
        blockInputAtMost(1);
        unscheduleUpdate();
        close();
    }
}

void LockPanel::close()
{
    complete(terms().completes);
    blockInputAtLeast(terms().blockSeconds);
    playEffect(Sound::CORRECT);
    leaveAfter(1);
}
