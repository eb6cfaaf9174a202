#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The reindeer, with the star in its antlers. In the second round a target stands in its place until it is shot.
class Reindeer final : public StandardView<Reindeer> {
public:
    static constexpr auto LAYER_NAME = "Reindeer.csb";

    static bool isHome() { return !isSecondRound() || isComplete(REINDEER_RETURNED); }
    static bool hasRider() { return isComplete(REINDEER_RETURNED) && !isGot(GINGER_ON_REINDEER); }

    void loadLayer() override;

private:
    void setup() override;
    void shoot();
};
