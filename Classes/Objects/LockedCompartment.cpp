/*
 * Runs a compartment with one lock and one item. Until the lock is solved a tap brings up its
 * panel; afterwards taps open and shut it, and `setOpen` keeps door and item in step.
 */
#include "Classes/Objects/LockedCompartment.h"

void LockedCompartment::setup()
{
    setItemEvent(lock().item, part(lock().spot));
    setOpen(false);
    onTap(Name::OPEN, [this] {
        if (!isComplete(lock().unlocked))
            showNextLayer(lock().create());
        else if (isTransparent(Name::OPEN))
            open();
        else
            close();
    });
}

void LockedCompartment::loadLayer()
{
    openOnce(lock().unlocked, lock().opened, 1, [this] { open(); });
}

void LockedCompartment::open()
{
    setOpen(true);
    playEffect(lock().openSound);
}

void LockedCompartment::close()
{
    setOpen(false);
    playEffect(lock().closeSound);
}

void LockedCompartment::setOpen(bool open)
{
    opaqueIf(Name::OPEN, open);
    // An item already taken stays hidden when the door opens again.
    showIf(lock().spot, open && !isGot(lock().item));
}
