#pragma once

#include "Classes/Objects/Page.h"

/// The tree's three lights, the clue to the refrigerator's top lock, as the wall and both views of the tree show them.
namespace TreeLights {

/// Whether the star has switched them on. They stay dark in the second round.
bool areOn();
/// Flashes the page's "red", "green" and "blue" in the order of the lock's answer, pauses, and calls `again`.
void flash(const Page& page, Callback again);

} // namespace TreeLights
