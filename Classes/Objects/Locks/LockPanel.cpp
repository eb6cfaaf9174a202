#include "Classes/Objects/Locks/LockPanel.h"

#include "Classes/Manager/GameManager.h"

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
    GameManager::getInstance()->setGameSceneTouchEnabled(!matched || succeeds);
    if (succeeds) {
        ignoreInputFor(1);
        unscheduleUpdate();
        close();
    }
}

void LockPanel::close()
{
    complete(terms().completes);
    blockInputFor(terms().blockSeconds);
    playEffect(Sound::CORRECT);
    leaveAfter(1);
}
