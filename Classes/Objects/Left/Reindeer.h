#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The reindeer, with the star in its antlers. In the second round a target stands in its place until it is shot.
class Reindeer final : public StandardView<Reindeer> {
public:
    static constexpr auto LAYER_NAME = "Reindeer.csb";

    /// The reindeer and its rider, in this view, the hut's or on the wall.
    static void showReindeer(const Page& picture, Faded faded = {});

    void loadLayer() override;

private:
    void setup() override;
    void shoot();
};
