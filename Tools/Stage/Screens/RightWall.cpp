#include "Classes/Objects/Right/Door.h"
#include "Classes/Objects/Right/Toaster.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addRightWall(Table& table)
{
    addViews<ToasterDrawerView, Toaster, ToasterDrawer, Door, NutCracker>(table);
}
