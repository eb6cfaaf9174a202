#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The refrigerator from outside. Once its door is open, a tap leads in.
class RefrigeratorDoor final : public StandardView<RefrigeratorDoor> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorDoor.csb";

    void loadLayer() override;
    void open();

private:
    void setup() override;
};
