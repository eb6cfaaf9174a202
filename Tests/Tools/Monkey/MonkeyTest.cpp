#include "Tools/Monkey/Monkey.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Monkey/Progress.h"

namespace {

/// The state as the stage prints it, with everything played since the launch, and how far the game has come.
std::string everythingOf(Stage& stage)
{
    std::ostringstream state;
    runScriptLine(stage, "state", state);
    const Progress progress = Progress::now();
    for (const auto* ids : {&progress.complete, &progress.got, &progress.used}) {
        for (const auto& id : *ids)
            state << ' ' << id;
        state << ';';
    }
    return state.str();
}

TEST(Monkey, ItsScriptReplaysTheRunExactly)
{
    std::ostringstream record;
    std::string played;
    {
        Stage stage({.seed = 7});
        Monkey monkey(stage, 7, record);
        // Something to use, so that the run reaches the item view and the bar.
        for (const auto* line : {"complete 2001", "room", "give 1001 1010 1015 1016"})
            monkey.run(line);
        monkey.play(1500);
        played = everythingOf(stage);
    }
    Stage stage({.seed = 7});
    std::istringstream script(record.str());
    std::ostringstream unused;
    runScript(stage, script, unused);
    EXPECT_EQ(everythingOf(stage), played);
    // It was a run of every kind of touch.
    for (const auto* kind : {"\nslot ", "\ndown ", " 1\n", "\nbackground\n", "\nwait "})
        EXPECT_THAT(record.str(), testing::HasSubstr(kind));
}

TEST(Monkey, FailsOnlyWhenInputStaysBlockedPastTheLimit)
{
    for (const float block : {14.0f, 60.0f}) {
        SCOPED_TRACE(block);
        Stage stage;
        std::ostringstream record;
        Monkey monkey(stage, 1, record);
        monkey.run("room");
        monkey.run("settle");
        blockInputAtLeast(block);
        int seconds = 0;
        try {
            for (; seconds < 30; ++seconds)
                monkey.run("wait 1");
        } catch (const MonkeyFailure&) {
        }
        if (block < Monkey::BLOCK_LIMIT) {
            EXPECT_EQ(seconds, 30);
        } else {
            EXPECT_THAT(seconds, testing::AllOf(testing::Ge(15), testing::Le(17)));
            // The replay ends where the run did, on the line that fails.
            EXPECT_THAT(record.str(), testing::EndsWith("expect blocked false\n"));
        }
    }
}

} // namespace
