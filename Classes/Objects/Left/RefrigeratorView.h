#pragma once

#include "Classes/Objects/LockedCompartment.h"
#include "Classes/Objects/Locks/Locks.h"

/// Inside the refrigerator: the ice box, the rabbit, and the bottom drawer that holds the driver.
class RefrigeratorView final : public LockedCompartmentOf<RefrigeratorView> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorView.csb";

    static constexpr Lock LOCK{.create = createView<RefrigeratorBottomInput>,
                               .unlocked = FRIDGE_BOTTOM_UNLOCKED,
                               .opened = FRIDGE_BOTTOM_OPENED,
                               .item = ITEM_DRIVER,
                               .spot = Name::MATCH,
                               .openSound = Sound::REFRIGERATOR_OPEN,
                               .closeSound = Sound::REFRIGERATOR_OPEN};

    void loadLayer() override;

private:
    void setup() override;
};
