/*
 * Drives a view's light sequence as a loop: `startOnce` runs the caller's loop, which calls
 * `flash`, and `flash` schedules the loop again.
 */
#include "Classes/Objects/Back/TreeLights.h"

#include "Classes/Objects/Back/BackWallState.h"
#include "Classes/Objects/Locks/Locks.h"

void TreeLights::startOnce(const Callback& loop) const
{
    if (areTreeLightsOn() && !_flashing)
        loop();
}

void TreeLights::flash(const Page& page, Callback again)
{
    using namespace Actions;
    // In the order of the lock's buttons.
    constexpr std::array LIGHTS{Name::RED, Name::GREEN, Name::BLUE};
    constexpr float CYCLE_SECONDS = 15;

    _flashing = true;
    float start = 1;
    for (const int button : RefrigeratorTopInput::CORRECT_ARRAY) {
        // Buttons count from 1, the array from 0. Each light's fade-in covers the previous one's
        // fade-out.
        page.animate(LIGHTS[button - 1], delay(start), easeInOut(fadeIn(1)), delay(1), easeInOut(fadeOut(1)));
        start += 2;
    }
    page.page()->after(CYCLE_SECONDS, std::move(again));
}
