#include "Tools/Stage/Screens/Screens.h"

void Screens::addRightWall(Table&) { }
