#include "Classes/Objects/Left/RefrigeratorView.h"

#include "Classes/Objects/Left/RefrigeratorRabbit.h"
#include "Classes/Objects/Left/RefrigeratorTop.h"

Cupboard::Rules RefrigeratorView::rules() const
{
    return {.createLock = lock<RefrigeratorBottomInput>,
            .unlocked = FRIDGE_BOTTOM_UNLOCKED,
            .opened = FRIDGE_BOTTOM_OPENED,
            .item = ITEM_DRIVER,
            .itemSpot = Name::MATCH,
            .openSound = Sound::REFRIGERATOR_OPEN,
            .closeSound = Sound::REFRIGERATOR_OPEN};
}

void RefrigeratorView::setup()
{
    Cupboard::setup();
    opens<RefrigeratorRabbit>(Name::RABBIT);
    onTap(Name::TOP, [this] {
        showNextLayer(RefrigeratorTop::create());
        setOpen(false);
    });
}

void RefrigeratorView::loadLayer()
{
    showIf(Name::CARROT, isUsed(ITEM_CARROT));
    Cupboard::loadLayer();
}
