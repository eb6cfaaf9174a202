#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// A view with one locked door or drawer and one item behind it. Its part "open" is both the opened door and the place
/// to tap.
class LockedCompartment : public ObjectLayer {
public:
    /// The lock and what lies behind it once it is open.
    struct Lock {
        Ptr<ObjectLayer> (*create)();
        ConditionType unlocked, opened;
        ItemType item;
        const char* spot;
        const char* openSound;
        const char* closeSound;
    };

    void loadLayer() override;
    void open();
    /// Shuts the door; the view stays.
    void close();

protected:
    virtual const Lock& lock() const = 0;
    void setup() override;
    /// Opens or shuts the door without a sound.
    void setOpen(bool open);
};

/// A compartment whose lock is `Self::LOCK`.
template <class Self>
class LockedCompartmentOf : public StandardView<Self, LockedCompartment> {
    const LockedCompartment::Lock& lock() const override { return Self::LOCK; }
};
