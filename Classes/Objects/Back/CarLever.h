#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The fire engine's winch. With the lever fitted, it raises the ladder.
class CarLever final : public StandardView<CarLever> {
public:
    static constexpr auto LAYER_NAME = "CarLever.csb";

    void loadLayer() override { opaqueIf(Name::LEVER, isUsed(ITEM_LEVER)); }
    using ObjectLayer::close;
    void close() { leaveAfter(1); }

private:
    void setup() override;
    void fitLever();
};
