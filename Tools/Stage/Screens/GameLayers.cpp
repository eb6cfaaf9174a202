#include "Tools/Stage/Screens/Screens.h"

void Screens::addGameLayers(Table&) { }
