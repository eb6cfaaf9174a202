#include "Tools/Stage/Screens/Screens.h"

void Screens::addGadgets(Table&) { }
