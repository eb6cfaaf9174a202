/*
 * Describes the lantern as data alone: the lock, the progress flags, the item and the sounds go to
 * the shared compartment code.
 */
#pragma once

#include "Classes/Objects/LockedCompartment.h"
#include "Classes/Objects/Locks/Locks.h"

/// The lantern beside the blue snowman. It holds the car's lever.
class Lamp final : public LockedCompartmentOf<Lamp> {
public:
    static constexpr auto LAYER_NAME = "Lamp.csb";

    // Designated initializers must follow the order in which `Lock` declares its members.
    static constexpr Lock LOCK{.create = createView<LampInput>,
                               .unlocked = LAMP_UNLOCKED,
                               .opened = LAMP_OPENED,
                               .item = ITEM_LEVER,
                               .spot = Name::ITEM,
                               .openSound = Sound::DOOR_OPEN_LIGHT,
                               .closeSound = Sound::DOOR_CLOSE_LIGHT};
};
