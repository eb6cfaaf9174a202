#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The toy train. Its loads are the clue to the television's bottom drawer, and a gingerbread man rides its engine.
class Train final : public StandardView<Train> {
public:
    static constexpr auto LAYER_NAME = "Train.csb";

    void loadLayer() override { }

private:
    void setup() override { setBonusGameItem(GINGER_ON_TRAIN, part(Name::OBJ)); }
};
