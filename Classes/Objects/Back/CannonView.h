#pragma once

#include "Classes/Objects/Back/Cannon.h"

/// The cannon and the party ball that it aims at. The burst ball drops a coin.
class CannonView final : public StandardView<CannonView> {
public:
    static constexpr auto LAYER_NAME = "CannonView.csb";

    void loadLayer() override { Cannon::showState(*this); }

private:
    void setup() override
    {
        opens<Cannon>(Name::CANNON);
        setItemEvent(ITEM_CANNON_COIN, part(Name::COIN));
    }
};
