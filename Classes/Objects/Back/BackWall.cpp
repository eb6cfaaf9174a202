#include "Classes/Objects/HomeLayer.h"

void HomeLayer::setupBackObjects(Page) { }

void HomeLayer::loadBackWall(Page) { }
