#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The suitcase. Its tray is the clue to the chest's bottom drawer: oranges, and in the second round iced hearts.
class Suitcase final : public StandardView<Suitcase> {
public:
    static constexpr auto LAYER_NAME = "Suitcase.csb";

    void loadLayer() override;

private:
    void setup() override;
};
