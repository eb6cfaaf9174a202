#include "Tools/Stage/Screens/Screens.h"

void Screens::addStory(Table&) { }
