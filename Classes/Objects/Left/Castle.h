/*
 * Shows the reindeer and its star in the castle as the left wall's state has them, and opens the
 * reindeer's close-up.
 */
#pragma once

#include "Classes/Objects/Left/LeftWallState.h"
#include "Classes/Objects/Left/Reindeer.h"

/// The toy castle inside the play hut.
class Castle final : public StandardView<Castle> {
public:
    static constexpr auto LAYER_NAME = "Castle.csb";

    void loadLayer() override
    {
        showIf(Name::DEER, isReindeerHome());
        showIf(Name::STAR, isStarOnTheReindeer());
    }

private:
    void setup() override { opens<Reindeer>(Name::DEER); }
};
