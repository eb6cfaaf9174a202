#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The Christmas tree, with the fire engine and the cannon at its foot.
class Tree final : public StandardView<Tree> {
public:
    static constexpr auto LAYER_NAME = "Tree.csb";

    void loadLayer() override;
    /// Flashes the lights, over and over.
    void action();

private:
    void setup() override;

    bool _lightsFlashing = false;
};
