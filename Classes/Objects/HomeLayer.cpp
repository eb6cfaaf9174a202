/*
 * Builds the room from one layout, turns its four walls into pages, and hands each to its own
 * setup and load methods.
 */
#include "Classes/Objects/HomeLayer.h"

bool HomeLayer::init()
{
    if (!ObjectLayer::init(Rect{0, 0, PLAY_AREA.width * static_cast<int>(WALL_COUNT), PLAY_AREA.height}))
        return false;
    const auto root = loadLayout(LAYER_NAME);
    addChild(root);
    // The order must match `Wall`, whose values serve as page indexes: the back wall is added
    // third and fetched as 2.
    for (const auto* name : {Name::FRONT, Name::RIGHT, Name::BACK, Name::LEFT}) {
        auto* wall = root->child<Widget>(name);
        addPage(wall);
        wall->setVisible(wall == page());
    }
    setupFrontObjects(getPage(FRONT_WALL));
    setupRightObjects(getPage(RIGHT_WALL));
    setupBackObjects(getPage(BACK_WALL));
    setupLeftObjects(getPage(LEFT_WALL));
    setupFloorObjects();
    // Needs the pages added above.
    loadLayer();
    scheduleUpdate();
    return true;
}

void HomeLayer::loadLayer()
{
    loadFrontWall(getPage(FRONT_WALL));
    loadRightWall(getPage(RIGHT_WALL));
    loadBackWall(getPage(BACK_WALL));
    loadLeftWall(getPage(LEFT_WALL));
    loadFloor();
}
