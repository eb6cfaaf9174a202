#include "Tools/Stage/Screens/Screens.h"

void Screens::addFrontWall(Table&) { }
