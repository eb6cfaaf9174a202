#pragma once

#include "Classes/Objects/Back/Lamp.h"
#include "Classes/Objects/Snowman.h"

/// The snowman in the bobble hat, with the lantern at his feet.
class SnowmanBlue final : public StandardView<SnowmanBlue, Snowman> {
public:
    static constexpr auto LAYER_NAME = "SnowmanBlue.csb";

private:
    void setup() override
    {
        Snowman::setup();
        opens<Lamp>(Name::OBJ);
    }
};
