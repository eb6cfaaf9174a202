#pragma once

#include "Classes/Objects/Cupboard.h"
#include "Classes/Objects/Locks/Locks.h"

/// The refrigerator's ice box. It holds the nutcracker's foot.
class RefrigeratorTop final : public StandardView<RefrigeratorTop, Cupboard> {
public:
    static constexpr auto LAYER_NAME = "RefrigeratorTop.csb";

private:
    Rules rules() const override
    {
        return {.createLock = lock<RefrigeratorTopInput>,
                .unlocked = FRIDGE_TOP_UNLOCKED,
                .opened = FRIDGE_TOP_OPENED,
                .item = ITEM_FOOT,
                .itemSpot = Name::ITEM,
                .openSound = Sound::REFRIGERATOR_OPEN,
                .closeSound = Sound::REFRIGERATOR_OPEN};
    }
};
