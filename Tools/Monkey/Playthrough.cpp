/*
 * Cuts a script into steps and measures how far each one brings the game. The constructor fills
 * the steps, `measure` plays them in order on one stage, and `resumption` compares a saved game
 * with the milestones noted there. For n steps there are n + 1 milestones, the last one taken
 * after the final step.
 */
#include "Tools/Monkey/Playthrough.h"

#include "Classes/Manager/ItemManager.h"
#include "Tools/Stage/Script.h"

#include <fstream>

Playthrough::Playthrough(const std::filesystem::path& file)
{
    std::ifstream script(file);
    _steps.emplace_back();
    for (std::string line; std::getline(script, line);) {
        if (line.starts_with("# step")) {
            _steps.emplace_back();
            _hasSteps = true;
        }
        // The heading stays as the first line of its own step; lines before the first heading
        // belong to step 0.
        _steps.back().push_back(line);
    }
    if (!_hasSteps)
        _steps = {{"room"}, {"complete 2001 2002", "room"}};
}

void Playthrough::measure(Engine::Language language)
{
    Stage stage({.language = language});
    std::ostringstream unused;
    const auto note = [&] {
        _milestones.push_back(Progress::now());
        _inHand.push_back(ItemManager::getInstance()->getCurrentItemType());
    };
    for (std::size_t step = 0; step < _steps.size(); ++step) {
        note();
        try {
            for (const auto& line : _steps[step])
                runScriptLine(stage, line, unused);
        } catch (const std::exception& error) {
            throw StageError("the playthrough fails in its step " + std::to_string(step) + ": " + error.what());
        }
    }
    note();
    _end = stage.scene();
}

int Playthrough::resumption(const Progress& progress) const
{
    int found = 0;
    for (int step = 1; step <= static_cast<int>(_steps.size()); ++step) {
        // With milestones of 0, 3, 5 and 2 entries, all included, the result is step 2. On a tie
        // the earlier step stays.
        if (progress.includes(_milestones[step]) && _milestones[step].size() > _milestones[found].size())
            found = step;
    }
    return found;
}
