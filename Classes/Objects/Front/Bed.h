#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The girl's bed. Santa stands beside it from his drink until she walks off in her sleep.
class Bed final : public StandardView<Bed> {
public:
    static constexpr auto LAYER_NAME = "Bed.csb";

    void loadLayer() override;

private:
    void setup() override;
};

/// The sleeping girl, who dreams of a tune on the recorder.
class BedGirl final : public StandardView<BedGirl> {
public:
    static constexpr auto LAYER_NAME = "BedGirl.csb";

    void loadLayer() override { }
    void sleepAction() { } // Kept for callers: does nothing here.
    void close() { leaveAfter(1); }

private:
    void setup() override;
    void playRecorder();
    void murmur();

    bool _murmuring = false;
};

/// The dolls that she leaves behind: the clue of the refrigerator's bottom lock.
class BedDoll final : public StandardView<BedDoll> {
public:
    static constexpr auto LAYER_NAME = "BedDoll.csb";

    void loadLayer() override { }
};

/// The pouch that Santa puts on the bed. It holds a match stick.
class BedSantaBag final : public StandardView<BedSantaBag> {
public:
    static constexpr auto LAYER_NAME = "BedSantaBag.csb";

    void loadLayer() override { }

private:
    void setup() override { setItemEvent(ITEM_SANTAS_MATCH_STICK, part(Name::OBJ)); }
};
