#include "Tests/Support/GameTest.h"

#include "Engine/Storage/Files.h"

void GameTest::run(const std::string& script)
{
    std::istringstream input(script);
    std::ostringstream unused;
    runScript(stage, input, unused);
}

void GameTest::completed(std::initializer_list<ConditionType> conditions)
{
    for (const auto condition : conditions)
        complete(condition);
}

void GameTest::holding(std::initializer_list<ItemType> items)
{
    for (const auto item : items)
        run("give " + std::to_string(item));
}

void GameTest::used(std::initializer_list<ItemType> items)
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

std::vector<std::string> GameTest::effects()
{
    std::vector<std::string> files;
    for (const auto& effect : std::exchange(stage.host().effects, {}))
        files.push_back(effect.file);
    return files;
}

std::filesystem::path sourcePath(const std::string& relative)
{
    return Engine::executableFolder() / SOURCE_FOLDER / relative;
}
