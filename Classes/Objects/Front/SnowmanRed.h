#pragma once

#include "Classes/Objects/Front/Child.h"
#include "Classes/Objects/Snowman.h"

/// The red snowman, with the child at his feet.
class SnowmanRed final : public StandardView<SnowmanRed, Snowman> {
public:
    static constexpr auto LAYER_NAME = "SnowmanRed.csb";

    void loadLayer() override { Child::showCandy(*this); }

private:
    void setup() override
    {
        Snowman::setup();
        opens<Child>(Name::CANDY);
    }
};
