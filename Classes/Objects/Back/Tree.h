#pragma once

#include "Classes/Objects/Back/TreeLights.h"
#include "Classes/Objects/ObjectLayer.h"

/// The Christmas tree, with the fire engine and the cannon at its foot.
class Tree final : public StandardView<Tree> {
public:
    static constexpr auto LAYER_NAME = "Tree.csb";

    /// The party ball over the tree, whole until the cannon's first shot, and the nutcracker who stands under it once
    /// he has left the door: in any picture of the tree's corner.
    static void showBallAndNutcracker(const Page& picture);
    /// The same, in a picture that also reaches up to the burst ball's halves.
    static void showBurstBallAndNutcracker(const Page& picture);
    /// The parts that this view and the back wall have in common.
    static void showState(const Page& picture);

    void loadLayer() override;
    /// Flashes the lights, over and over.
    void action();

private:
    void setup() override;

    TreeLights _lights;
};
