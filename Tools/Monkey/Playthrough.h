#pragma once

#include "Classes/Constants/Ids.h"
#include "Engine/Core/Host.h"
#include "Tools/Monkey/Progress.h"

#include <filesystem>
#include <vector>

/// The playthrough script cut into steps: the first launch up to the first "# step" line, then each step, which starts
/// and ends facing the bed with no view open, and so goes on after a restart.
class Playthrough {
public:
    using Step = std::vector<std::string>;

    /// Without the file, or without steps in it, there are two steps that set up a new game and the second round
    /// at once, and nothing from which to go on.
    explicit Playthrough(const std::filesystem::path& file);

    const std::vector<Step>& steps() const { return _steps; }
    bool hasSteps() const { return _hasSteps; }

    /// Plays it through once, on a stage of its own, and notes how far the game has come and what is in hand at the
    /// start of each step and after the last.
    void measure(Engine::Language language);
    /// The step at whose start the game had come furthest, but no further than this, so that the steps before it
    /// have all been done; the first launch's, if none. The game forgets the first round when the second starts, so
    /// this is not simply the last such step. After `measure`.
    int resumption(const Progress& progress) const;
    ItemType inHand(int step) const { return _inHand.at(step); }
    /// How far the game has come at the start of the step.
    const Progress& milestone(int step) const { return _milestones.at(step); }
    /// The scene at the end.
    const std::string& end() const { return _end; }

private:
    std::vector<Step> _steps;
    bool _hasSteps = false;
    std::vector<Progress> _milestones;
    std::vector<ItemType> _inHand;
    std::string _end;
};
