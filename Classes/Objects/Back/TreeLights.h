#pragma once

#include "Classes/Objects/Page.h"

/// The tree's three lights, the clue to the refrigerator's top lock, as the wall and both views of the tree show them.
/// Each of these views holds one, which keeps it to a single loop however often the view is refreshed.
class TreeLights {
public:
    /// Starts the view's light loop, the first time that the lights are found on.
    void startOnce(const Callback& loop) const;
    /// One pass of the loop: flashes the page's "red", "green" and "blue" in the order of the lock's answer, pauses,
    /// and calls `again`.
    void flash(const Page& page, Callback again);

private:
    bool _flashing = false;
};
