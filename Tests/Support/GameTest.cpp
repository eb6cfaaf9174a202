/*
 * Drives the launched game for the tests, mostly by turning calls into stage commands for run(),
 * and reads back what it shows and plays. lightIn() measures the captured frame, and effects()
 * empties the host's list.
 */
#include "Tests/Support/GameTest.h"

#include "Engine/Storage/Files.h"
#include "Engine/Window/Window.h"

void GameTest::run(const std::string& script)
{
    std::istringstream input(script);
    std::ostringstream unused;
    runScript(stage, input, unused);
}

void GameTest::completed(const std::vector<ConditionType>& conditions)
{
    for (const auto condition : conditions)
        complete(condition);
}

void GameTest::holding(std::initializer_list<ItemType> items)
{
    for (const auto item : items)
        run("give " + std::to_string(item));
}

void GameTest::used(const std::vector<ItemType>& items)
{
    for (const auto item : items)
        run("used " + std::to_string(item));
}

void GameTest::press(const std::string& path)
{
    stage.tap(path);
    stage.settle();
}

void GameTest::select(ItemType item)
{
    holding({item});
    if (!isSelected(item))
        stage.tapSlot(item);
}

bool GameTest::shows(const std::string& path) const
{
    const Node& node = stage.node(path);
    return node.isVisibleWithAncestors() && node.getOpacity() != TRANSPARENT;
}

Light GameTest::lightIn(Rect box)
{
    const Engine::Image frame = stage.host().window().capture();
    // One scale, taken from the width, serves both axes.
    const float scale = static_cast<float>(frame.width) / AppDelegate::DESIGN_SIZE.width;
    const int left = static_cast<int>(box.x * scale), right = static_cast<int>((box.x + box.width) * scale);
    // The box counts y from the bottom, the image its rows from the top. In a frame 1000 high at
    // scale 2, a box with y 100 and height 50 covers rows 700 to 799.
    const int top = frame.height - static_cast<int>((box.y + box.height) * scale);
    const int bottom = frame.height - static_cast<int>(box.y * scale);
    double sum = 0, squares = 0;
    int count = 0;
    // The part of the box outside the frame is left out. Some of it must lie inside, since the
    // mean divides by the number of pixels.
    for (int row = std::max(top, 0); row < std::min(bottom, frame.height); ++row) {
        for (int column = std::max(left, 0); column < std::min(right, frame.width); ++column) {
            const auto* pixel = &frame.pixels[(static_cast<std::size_t>(row) * frame.width + column) * 4];
            // The weights add up to 1, so the result stays within 0 to 255.
            const double luminance = 0.2126 * pixel[0] + 0.7152 * pixel[1] + 0.0722 * pixel[2];
            sum += luminance;
            squares += luminance * luminance;
            ++count;
        }
    }
    const double mean = sum / count;
    // The spread is the standard deviation: half the pixels at 0 and half at 100 give a mean of 50
    // and a spread of 50. In an even box rounding can bring the difference just below zero, which
    // the square root could not take.
    return {mean, std::sqrt(std::max(squares / count - mean * mean, 0.0))};
}

std::vector<std::string> GameTest::effects()
{
    std::vector<std::string> files;
    for (const auto& effect : std::exchange(stage.host().effects, {}))
        files.push_back(effect.file);
    return files;
}

std::filesystem::path sourcePath(const std::string& relative)
{
    // Starts from the folder of the executable, so the working directory does not matter.
    return Engine::executableFolder() / SOURCE_FOLDER / relative;
}
