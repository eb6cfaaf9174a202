/*
 * Registers the right wall's view classes in the screen table by class name, so that `open` can
 * show each without playing up to it.
 */
#include "Classes/Objects/Right/Door.h"
#include "Classes/Objects/Right/SnowmanGreen.h"
#include "Classes/Objects/Right/Toaster.h"
#include "Classes/Objects/Right/VendingMachine.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addRightWall(Table& table)
{
    addViews<ToasterDrawerView, Toaster, ToasterDrawer, Door, NutCracker, VendingMachine, VendingMachineInsert,
             VendingMachineNumber, VendingMachinePocket, SnowmanGreen, SnowmanGreenFloor>(table);
}
