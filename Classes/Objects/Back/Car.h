#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The toy fire engine. In the second round its lamps blink the answer of the chest's middle drawer.
class Car final : public StandardView<Car> {
public:
    static constexpr auto LAYER_NAME = "Car.csb";

    void loadLayer() override;
    /// Blinks the lamps, over and over.
    void action();

private:
    void setup() override;
    void blink();
};
