#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The white fireplace. Santa is stuck above its fire until the water puts it out; later he hangs the stockings.
class FireplaceWhite final : public StandardView<FireplaceWhite> {
public:
    static constexpr auto LAYER_NAME = "FireplaceWhite.csb";

    /// Shows the flames on their wood and what hangs from the mantel, in the close-up or on the wall.
    static void showFireAndMantel(const Page& picture, Faded faded = {});

    void loadLayer() override;

private:
    void setup() override;
    void douse();
};
