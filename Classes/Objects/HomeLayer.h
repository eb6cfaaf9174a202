#pragma once

#include "Classes/Objects/Back/TreeLights.h"
#include "Classes/Objects/ObjectLayer.h"

/// The room: four walls, one in sight at a time. Each wall's taps and rules are in its own folder.
class HomeLayer final : public Creatable<HomeLayer, ObjectLayer> {
public:
    static constexpr auto LAYER_NAME = "HomeLayer.csb";
    enum Wall { FRONT_WALL, RIGHT_WALL, BACK_WALL, LEFT_WALL, WALL_COUNT };

    bool init() override;
    void loadLayer() override;
    void loadFusuma() { } // Kept for callers: does nothing here.
    /// Flashes the tree's lights on the back wall, over and over.
    void action();
    /// Each finds the parts of its wall and binds their taps, once, when the room is made.
    void setupFrontObjects(Page wall);
    void setupRightObjects(Page wall);
    void setupBackObjects(Page wall);
    void setupLeftObjects(Page wall);

private:
    /// Santa and his sack, who show on every wall.
    void setupFloorObjects();

    void loadFrontWall(Page wall);
    void loadRightWall(Page wall);
    void loadBackWall(Page wall);
    void loadLeftWall(Page wall);
    void loadFloor();

    TreeLights _treeLights;
};
