/*
 * Registers the left wall's view classes in the screen table. `addViews` marks them as views, so
 * `Stage::open` enters the room if there is no game scene and then checks that the new view came
 * out on top.
 */
#include "Classes/Objects/Left/Castle.h"
#include "Classes/Objects/Left/Corn.h"
#include "Classes/Objects/Left/FireplaceWhite.h"
#include "Classes/Objects/Left/RefrigeratorDoor.h"
#include "Classes/Objects/Left/RefrigeratorRabbit.h"
#include "Classes/Objects/Left/RefrigeratorTop.h"
#include "Classes/Objects/Left/RefrigeratorView.h"
#include "Classes/Objects/Left/ReindeerView.h"
#include "Classes/Objects/Left/SocksBlue.h"
#include "Classes/Objects/Left/TvDrawer.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addLeftWall(Table& table)
{
    addViews<ReindeerView, Corn, Castle, Reindeer, RefrigeratorDoor, RefrigeratorView, RefrigeratorTop,
             RefrigeratorRabbit, FireplaceWhite, SocksBlue, TvDrawerView, TvDrawer>(table);
}
