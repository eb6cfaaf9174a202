#include "Classes/Objects/HomeLayer.h"

void HomeLayer::setupFrontObjects(Page) { }

void HomeLayer::loadFrontWall(Page) { }
