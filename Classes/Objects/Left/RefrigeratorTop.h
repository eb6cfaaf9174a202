/*
 * Describes the ice box by data alone; `LockedCompartment` supplies the taps, the sounds and the
 * display of the item.
 */
#pragma once

#include "Classes/Objects/LockedCompartment.h"
#include "Classes/Objects/Locks/Locks.h"

/// The refrigerator's ice box. It holds the nutcracker's foot.
class RefrigeratorTop final : public LockedCompartmentOf<RefrigeratorTop> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorTop.csb";

    // `LockedCompartmentOf` hands this to the base. The panel accepts its answer only after
    // ITEM_STAR has been used.
    static constexpr Lock LOCK{.create = createView<RefrigeratorTopInput>,
                               .unlocked = FRIDGE_TOP_UNLOCKED,
                               .opened = FRIDGE_TOP_OPENED,
                               .item = ITEM_FOOT,
                               .spot = Name::ITEM,
                               .openSound = Sound::REFRIGERATOR_OPEN,
                               .closeSound = Sound::REFRIGERATOR_OPEN};
};
