#include "Classes/Objects/HomeLayer.h"

void HomeLayer::setupLeftObjects(Page) { }

void HomeLayer::loadLeftWall(Page) { }
