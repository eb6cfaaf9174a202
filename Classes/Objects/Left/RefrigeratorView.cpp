/*
 * Adds the rabbit and the ice box to the bottom drawer, whose lock and item the base class
 * handles.
 */
#include "Classes/Objects/Left/RefrigeratorView.h"

#include "Classes/Objects/Left/RefrigeratorRabbit.h"
#include "Classes/Objects/Left/RefrigeratorTop.h"

void RefrigeratorView::setup()
{
    LockedCompartment::setup();
    opens<RefrigeratorRabbit>(Name::RABBIT);
    onTap(Name::TOP, [this] {
        showNextLayer(RefrigeratorTop::create());
        // A drawer left out is shut behind the new view, without a sound.
        setOpen(false);
    });
}

void RefrigeratorView::loadLayer()
{
    showIf(Name::CARROT, isUsed(ITEM_CARROT));
    RefrigeratorBottomInput::showPlate(*this);
    LockedCompartment::loadLayer();
}
