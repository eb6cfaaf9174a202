#include "Tools/Stage/Screens/Screens.h"

void Screens::addLeftWall(Table&) { }
