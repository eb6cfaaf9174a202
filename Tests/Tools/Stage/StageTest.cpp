#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

/// Launches the game afresh and plays the same script, which leaves two shots in the folder; gives back their bytes.
std::vector<std::string> shotsIn(const fs::path& folder)
{
    // The tree's lights and the fire's sparks move with the clock, and the sparks with random numbers too.
    const auto shot = [&](const char* name) { return "shot " + (folder / name).string() + "\n"; };
    std::istringstream script("room\ntap footer/right\ntap footer/right\nwait 1.7\n" + shot("1.png")
                              + "open FireplaceWhite\nwait 1.35\n" + shot("2.png"));
    fs::create_directories(folder);
    {
        Stage stage;
        std::ostringstream unused;
        runScript(stage, script, unused);
    }
    std::vector<std::string> shots;
    for (const char* name : {"1.png", "2.png"})
        shots.push_back(Engine::Disk::read(folder / name).value_or(""));
    return shots;
}

TEST(StageShots, AScriptTakesTheSameShotsInEveryRun)
{
    const fs::path folder = fs::temp_directory_path() / ("lumbervale-shots-" + std::to_string(getpid()));
    const auto first = shotsIn(folder / "first"), second = shotsIn(folder / "second");
    fs::remove_all(folder);

    ASSERT_FALSE(first[0].empty());
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first, second);
}

using StageScript = GameTest;

TEST_F(StageScript, AnExpectationFailsOnAnyOtherValueWhetherBareOrJson)
{
    run("expect scene TitleScene\n"
        "expect scene \"TitleScene\"\n"
        "expect bar [0,0,0,0,0,0]\n");
    for (const char* wrong : {"expect scene GameScene", "expect scene \"GameScene\"", "expect music title.mp3",
                              "expect fade picture none.png", "expect bar [0,0,0,0,0,1]"})
        EXPECT_THROW(run(wrong), StageError) << wrong;
}

// The expectations among these would otherwise be checks that cannot fail: the game reads a condition without a row
// as complete, and a field that nothing has, or no value at all, compares equal to nothing.
TEST_F(StageScript, ALineThatNamesWhatIsNotThereEndsTheRunWithTheReason)
{
    run("expect condition 2001 false\n"
        "expect fade opacity 255\n");
    for (const auto& [wrong, reason] : {std::pair{"expect condition 2200 true", "no condition has the id 2200"},
                                        {"expect condition 2200 false", "no condition has the id 2200"},
                                        {"expect condition first true", "\"first\" is no number"},
                                        {"expect fade opacty null", "a node has no field \"opacty\""},
                                        {"expect nothing/here visible false", "no node matches \"nothing/here\""},
                                        {"expect fade text", "the value to expect is missing"},
                                        {"expect scene", "the value to expect is missing"},
                                        {"wait 1 2", "\"2\" is one argument too many"},
                                        {"wiat 1", "unknown command \"wiat\""}}) {
        SCOPED_TRACE(wrong);
        try {
            run(wrong);
            ADD_FAILURE() << "passed";
        } catch (const StageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
}

TEST_F(StageScript, ATapOnAPathTakesTheVisibleNodeDrawnLast)
{
    std::vector<std::string> tapped;
    for (const auto& [where, visible] : {std::pair{Point{100, 100}, true}, {Point{500, 500}, false}}) {
        auto spot = make<Widget>();
        spot->setName("spot");
        spot->setContentSize({40, 40});
        spot->setPosition(where);
        spot->setVisible(visible);
        spot->setTouchEnabled(true);
        spot->onTap([&tapped, name = visible ? "visible" : "hidden"] { tapped.push_back(name); });
        currentSceneLayer()->addChild(spot);
    }
    stage.settle();
    run("tap spot");
    EXPECT_THAT(tapped, ElementsAre("visible"));
}

} // namespace
