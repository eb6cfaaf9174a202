/*
 * Moves a door from locked to shut and open, with each cupboard's differences supplied by
 * `rules()`.
 */
#include "Classes/Objects/Cupboard.h"

void Cupboard::setup()
{
    setItemEvent(rules().item, part(rules().itemSpot));
    setOpen(false);
    onTap(Name::OPEN, [this] {
        if (!isComplete(rules().unlocked))
            showNextLayer(rules().createLock());
        else if (isTransparent(Name::OPEN))
            open();
        else
            close();
    });
}

void Cupboard::loadLayer()
{
    openOnce(rules().unlocked, rules().opened, 1, [this] { open(); });
}

void Cupboard::open()
{
    setOpen(true);
    playEffect(rules().openSound);
}

void Cupboard::close()
{
    setOpen(false);
    playEffect(rules().closeSound);
}

void Cupboard::setOpen(bool open)
{
    opaqueIf(Name::OPEN, open);
    showIf(rules().itemSpot, open && !isGot(rules().item));
}
