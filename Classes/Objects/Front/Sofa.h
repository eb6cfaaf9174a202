#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The sofa. The knife cuts a slice from the loaf on it; in the second round its cushion hides the corkscrew.
class Sofa final : public StandardView<Sofa> {
public:
    static constexpr auto LAYER_NAME = "Sofa.csb";

    void loadLayer() override;

private:
    void setup() override;
    void cutBread();
    void setCushionLifted(bool lifted);
};
