#include "Classes/Objects/HomeLayer.h"

void HomeLayer::setupRightObjects(Page) { }

void HomeLayer::loadRightWall(Page) { }
