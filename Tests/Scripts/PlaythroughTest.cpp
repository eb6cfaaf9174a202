#include "Classes/Common/Rules.h"
#include "Classes/Manager/ItemManager.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"

namespace {

/// A stretch of the playthrough from one "# step" line to the next: the hints that may point at it, and its
/// commands.
struct Step {
    std::string title;
    std::vector<int> hints;
    /// Led by empty lines in place of the script's earlier ones, so that an error names the line of the script.
    std::string commands;
};

/// "# step 3001 3002: what the player does" opens a step.
std::optional<Step> stepOpenedBy(const std::string& line)
{
    std::istringstream words(line);
    std::string hash, keyword;
    if (!(words >> hash >> keyword) || hash != "#" || keyword != "step")
        return std::nullopt;
    Step step;
    step.title = line;
    for (std::string word; words >> word;) {
        const bool last = word.ends_with(':');
        step.hints.push_back(std::stoi(word));
        if (last)
            break;
    }
    return step;
}

struct Playthrough {
    /// The first launch, up to the first step.
    std::string start;
    std::vector<Step> steps;
};

Playthrough readPlaythrough()
{
    Playthrough playthrough;
    std::istringstream lines(Engine::Disk::read(sourcePath("Tests/Scripts/Playthrough.stage")).value_or(""));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        if (auto step = stepOpenedBy(line)) {
            step->commands = std::string(number, '\n');
            playthrough.steps.push_back(std::move(*step));
        }
        (playthrough.steps.empty() ? playthrough.start : playthrough.steps.back().commands) += line + '\n';
        ++number;
    }
    return playthrough;
}

class PlaythroughTest : public GameTest, public testing::WithParamInterface<Engine::Language> {
protected:
    PlaythroughTest()
        : GameTest({.language = GetParam()})
    {
    }

    /// Quits, launches again, and goes from the title into the room, with the same item in hand as before.
    void comeBack()
    {
        const auto selected = ItemManager::getInstance()->getCurrentItemType();
        run("restart\n"
            "wait 3.5\n"
            "settle\n"
            "tap fade\n"
            "wait 4.5\n"
            "settle\n"
            "expect scene GameScene\n"
            "expect views [\"HomeLayer\"]\n");
        if (selected != ITEM_NONE)
            stage.tapSlot(selected);
    }

    struct Shown {
        int id;
        std::string text;
    };

    /// Asks the menu for the hint, and closes both again.
    Shown askForHint()
    {
        run("tap itemList/menu\n"
            "settle\n"
            "tap MenuLayer.csb/hint\n"
            "wait 1.1\n");
        Shown hint{std::stoi(dynamic_cast<const Text&>(stage.node("HintViewLayer.csb/no")).getString()),
                   dynamic_cast<const Text&>(stage.node("hintTexture/hintText")).getString()};
        run("tap hintTexture/close\n"
            "settle\n"
            "wait 0.1\n"
            "tap MenuLayer.csb/close\n"
            "settle\n"
            "wait 0.1\n"
            "expect views [\"HomeLayer\"]\n");
        return hint;
    }
};

TEST_P(PlaythroughTest, QuitAfterEveryStepTheGameGoesOnAndTheHintPointsAtTheNextStep)
{
    const auto playthrough = readPlaythrough();
    ASSERT_GT(playthrough.steps.size(), 2u);
    run(playthrough.start);
    for (const auto& step : playthrough.steps) {
        SCOPED_TRACE(step.title);
        comeBack();
        // Each step lists the hints that name something to do now, so the hint moves on with the game.
        const auto hint = askForHint();
        EXPECT_THAT(step.hints, Contains(hint.id));
        EXPECT_THAT(hint.text, Not(IsEmpty()));
        try {
            run(step.commands);
        } catch (const StageError& error) {
            FAIL() << error.what();
        }
    }
    EXPECT_TRUE(isComplete(ESCAPED));
    EXPECT_EQ(stage.scene(), "TitleScene");
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, PlaythroughTest,
                         testing::Values(Engine::Language::English, Engine::Language::Japanese,
                                         Engine::Language::Korean),
                         [](const auto& info) { return std::string(Engine::codeOf(info.param)); });

} // namespace
