#include "Tools/Stage/Screens/Screens.h"

void Screens::addMiniGames(Table&) { }
