/*
 * Lets the driver take out the gate's screws and lowers the gate after the last one. Static flags
 * remember a removed screw between visits, and the used driver stands for both once the gate is
 * down.
 */
#include "Classes/Objects/Left/Corn.h"

#include "Classes/Objects/Left/LeftWallState.h"

#include <algorithm>

using namespace Actions;

namespace {

constexpr auto LOWERED_GATE = "gate";
constexpr float UNSCREW_SECONDS = 0.5f;

/// The flags start anew with the process; a used driver is what lasts.
bool isInPlace(std::size_t screw)
{
    // If the process restarts with one screw out and the driver unused, both are in place again.
    return Corn::currentScrewFlgs[screw] && !isUsed(ITEM_DRIVER);
}

} // namespace

void Corn::showScrews(const Page& picture)
{
    for (std::size_t index = 0; index < currentScrewFlgs.size(); ++index)
        picture.showIf(std::to_string(index + 1), isInPlace(index));
}

void Corn::setup()
{
    for (std::size_t index = 0; index < currentScrewFlgs.size(); ++index) {
        const auto name = std::to_string(index + 1);
        auto* screw = _screws.emplace_back(part(name));
        setupScrew(screw);
        screw->setTouchEnabled(currentScrewFlgs[index]);
        screw->setTag(static_cast<int>(index) + 1);
        opaqueIf(name, isInPlace(index) && !isSecondRound());
    }
}

void Corn::setupScrew(Widget* screw)
{
    setWidgetEvent(screw, [this, screw] {
        if (!isSelected(ITEM_DRIVER))
            return;
        playEffect(Sound::SCWREW, 0.5f);
        blockInputAtMost(UNSCREW_SECONDS);
        // Touch is also the record that `isOpen` reads, so it must go off before that check.
        screw->setTouchEnabled(false);
        screw->runAction(fadeOut(UNSCREW_SECONDS));
        // Tags start at 1, so screw 2 clears flag 1.
        currentScrewFlgs.at(screw->getTag() - 1) = false;
        if (isOpen())
            close();
    });
}

void Corn::loadLayer()
{
    showIf(Name::GIRL, isSleepwalkerAtTheHut());
    showIf(Name::STAR, isStarOnTheReindeer());
    opaqueIf(LOWERED_GATE, isUsed(ITEM_DRIVER));
}

bool Corn::isOpen() const
{
    return std::ranges::none_of(_screws, &Widget::isTouchEnabled);
}

void Corn::close()
{
    blockInputAtLeast(1);
    playEffectAfter(1, Sound::GREATE);
    useItem(ITEM_DRIVER);
    // The gate is down after half a second, before the view leaves at 1.
    animate(LOWERED_GATE, fadeIn(UNSCREW_SECONDS));
    leaveAfter(1);
}
