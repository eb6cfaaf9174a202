#include "Tools/Monkey/Playthrough.h"

#include "Classes/Manager/ItemManager.h"
#include "Tools/Stage/Script.h"

#include <fstream>

Playthrough::Playthrough(const std::filesystem::path& file)
{
    std::ifstream script(file);
    _pieces.emplace_back();
    for (std::string line; std::getline(script, line);) {
        if (line.starts_with("# step")) {
            _pieces.emplace_back();
            _hasSteps = true;
        }
        _pieces.back().push_back(line);
    }
    if (!_hasSteps)
        _pieces = {{"room"}, {"complete 2001 2002", "room"}};
}

void Playthrough::measure(Engine::Language language)
{
    Stage stage({.language = language});
    std::ostringstream unused;
    const auto note = [&] {
        _milestones.push_back(Progress::now());
        _inHand.push_back(ItemManager::getInstance()->getCurrentItemType());
    };
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece) {
        note();
        try {
            for (const auto& line : _pieces[piece])
                runScriptLine(stage, line, unused);
        } catch (const std::exception& error) {
            throw StageError("the playthrough fails in its piece " + std::to_string(piece) + ": " + error.what());
        }
    }
    note();
    _end = stage.scene();
}

int Playthrough::resumption(const Progress& progress) const
{
    int found = 0;
    for (int piece = 1; piece <= static_cast<int>(_pieces.size()); ++piece) {
        if (progress.includes(_milestones[piece]) && _milestones[piece].size() > _milestones[found].size())
            found = piece;
    }
    return found;
}
