#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The close-up of a game machine that was never fitted out: a clear view that shows and does nothing.
class GameMachineLayer final : public Creatable<GameMachineLayer, ObjectLayer> {
public:
    static constexpr auto LAYER_NAME = "GameMachineLayer.csb";

    bool init() override { return ObjectLayer::init(PLAY_AREA); }
    void loadLayer() override { }
    void localize() { } // Kept for callers: does nothing here.
};
