#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// Santa on the floor: parched after his fall, and snoring beside five glasses in the second round.
class SantaFloor final : public StandardView<SantaFloor> {
public:
    static constexpr auto LAYER_NAME = "SantaFloor.csb";

    void loadLayer() override;
    void close() { leaveAfter(2); }

private:
    void setup() override;
    void drink();
    void snore();

    bool _snoring = false;
};

/// His sack. Its pocket holds the key, and in the second round a gingerbread man.
class SantaFloorBag final : public StandardView<SantaFloorBag> {
public:
    static constexpr auto LAYER_NAME = "SantaFloorBag.csb";

    void loadLayer() override;

private:
    void setup() override;
};
