#pragma once

#include "Classes/Objects/Back/TreeLights.h"
#include "Classes/Objects/ObjectLayer.h"

/// The top of the tree, where the star belongs and where the cannon lands a gingerbread man.
class TreeStar final : public StandardView<TreeStar> {
public:
    static constexpr auto LAYER_NAME = "TreeStar.csb";

    void loadLayer() override;
    /// Flashes the lights, over and over. The star dims meanwhile, which marks where the sequence begins.
    void action();

private:
    void setup() override;
    void placeStar();

    TreeLights _lights;
};
