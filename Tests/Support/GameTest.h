#pragma once

#include "Classes/Common/Rules.h"
#include "Tools/Stage/Script.h"

#include <gmock/gmock.h>

#include <vector>

using testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::Not;

/// The luminance of the pixels inside a box, 0 to 255.
struct Light {
    double mean = 0, spread = 0;
};

/// The real game, freshly launched on an empty folder and played by touch.
class GameTest : public testing::Test {
protected:
    explicit GameTest(StageOptions options = {})
        : stage(options)
    {
    }

    /// Runs stage commands, one per line.
    void run(const std::string& script);

    /// Sets the tables as if the game had been played that far.
    void completed(const std::vector<ConditionType>& conditions);
    void holding(std::initializer_list<ItemType> items);
    void used(const std::vector<ItemType>& items);

    /// Taps, and waits until input is free again.
    void press(const std::string& path);
    /// Gives the item if it is not held, and selects it by a tap on its slot.
    void select(ItemType item);

    /// Visible with its ancestors, and not transparent.
    bool shows(const std::string& path) const;
    std::string topView() const { return stage.views().back(); }
    /// How the box of design points looks in the frame drawn last.
    Light lightIn(Rect box);
    /// The effects played since the last call.
    std::vector<std::string> effects();

    Stage stage;
};

/// A file or folder of the project's sources.
std::filesystem::path sourcePath(const std::string& relative);
