#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// Furniture with one locked door and one item behind it. Its part "open" is both the opened door and the place to tap.
class Cupboard : public ObjectLayer {
public:
    struct Rules {
        Ptr<ObjectLayer> (*createLock)();
        ConditionType unlocked, opened;
        ItemType item;
        const char* itemSpot;
        const char* openSound;
        const char* closeSound;
    };

    void loadLayer() override;
    void open();
    /// Shuts the door; the view stays.
    void close();

protected:
    /// For `Rules::createLock`.
    template <class Lock>
    static Ptr<ObjectLayer> lock()
    {
        return Lock::create();
    }

    virtual Rules rules() const = 0;
    void setup() override;
    /// Opens or shuts the door without a sound.
    void setOpen(bool open);
};
