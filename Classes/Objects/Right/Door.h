#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The cabin's door out. The nutcracker stands in front of it until he has his foot; behind him is its lock.
/// Once the lock is solved the door swings open, and a tap on the open door ends the first round.
class Door final : public StandardView<Door> {
public:
    static constexpr auto LAYER_NAME = "Door.csb";

    void loadLayer() override;
    void setupDoor();
    void runAnimation() { } // Kept for callers: does nothing here.

private:
    void setup() override { setupDoor(); }
    void showOpen();
    /// Walks out through the door into the white.
    void leaveTheCabin();
};

/// The nutcracker close up. He is missing a foot.
class NutCracker final : public StandardView<NutCracker> {
public:
    static constexpr auto LAYER_NAME = "NutCracker.csb";

    void loadLayer() override;

private:
    void setup() override;
};
