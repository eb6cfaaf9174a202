#pragma once

#include "Classes/Objects/Cupboard.h"
#include "Classes/Objects/Locks/Locks.h"

/// The lantern beside the blue snowman. It holds the car's lever.
class Lamp final : public StandardView<Lamp, Cupboard> {
public:
    static constexpr auto LAYER_NAME = "Lamp.csb";

private:
    Rules rules() const override
    {
        return {.createLock = lock<LampInput>,
                .unlocked = LAMP_UNLOCKED,
                .opened = LAMP_OPENED,
                .item = ITEM_LEVER,
                .itemSpot = Name::ITEM,
                .openSound = Sound::DOOR_OPEN_LIGHT,
                .closeSound = Sound::DOOR_CLOSE_LIGHT};
    }
};
