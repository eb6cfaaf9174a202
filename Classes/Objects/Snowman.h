#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// What the three snowmen share: two lollipops, "left" and "right". In the first round they are a clue and stay put;
/// in the second a tap takes one away and the next brings it back.
class Snowman : public ObjectLayer {
public:
    void loadLayer() override { }

protected:
    void setup() override;
    virtual void lollipopToggled() { }
};
