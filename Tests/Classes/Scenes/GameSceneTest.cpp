/*
 * Drives the game scene on a test stage and checks how it starts, when a swipe may bring in the
 * memo pad, what counts as a touch and that the room stays at the bottom of the views. The start
 * is a single test run over a table of progress states. The other tests enter the room first and
 * then send touches. Where a moment matters, the waits stop shortly before and shortly after it.
 */
#include "Classes/Scenes/GameScene.h"
#include "Classes/Manager/DataManager.h"
#include "Classes/Manager/MemoManager.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Tests/Support/GameTest.h"

namespace {

using GameSceneTest = GameTest;

// One row of the start test: the conditions in done are completed before the scene opens, and the
// rest is what must be seen afterwards. The bars flag also stands for an enabled memo pad and for
// free input.
struct Start {
    const char* name;
    std::vector<ConditionType> done;
    const char* music;
    bool bars, counter, picture;
};

class GameSceneStart : public GameTest, public testing::WithParamInterface<Start> { };

TEST_P(GameSceneStart, ShowsTheBarsAndPlaysItsMusicOnceFadedIn)
{
    const Start& start = GetParam();
    for (const auto condition : start.done)
        complete(condition);
    stage.open("GameScene");
    stage.wait(1.9);
    // At 1.9 seconds nothing is shown or played; at 2.1 everything must be, so the fade-in has to
    // end between the two.
    EXPECT_FALSE(shows("header"));
    EXPECT_EQ(stage.host().music, "");
    stage.wait(0.2);
    EXPECT_EQ(shows("header"), start.bars);
    EXPECT_EQ(shows("footer"), start.bars);
    EXPECT_EQ(shows("BonusListLayer.csb"), start.counter);
    EXPECT_EQ(stage.host().music, start.music);
    EXPECT_EQ(MemoManager::getInstance()->isEnabled, start.bars);
    EXPECT_EQ(shows("GameScene.csb/image"), start.picture);
    EXPECT_EQ(dynamic_cast<Engine::ParticleSystem&>(stage.node("GameScene.csb/cloud")).isActive(), start.picture);
    // The opening holds input for its first two seconds.
    EXPECT_EQ(stage.isBlocked(), !start.bars);
    // The clock now stands at 3.9 seconds and after the next wait at 4.1, so the opening's block
    // must end between them.
    stage.wait(1.8);
    EXPECT_EQ(stage.isBlocked(), !start.bars);
    stage.wait(0.2);
    EXPECT_FALSE(stage.isBlocked());
}

INSTANTIATE_TEST_SUITE_P(
    , GameSceneStart,
    testing::Values(Start{"NewGame", {}, "opening.mp3", false, false, false},
                    Start{"FirstRound", {OPENING_SEEN}, "bgm_game.mp3", true, false, false},
                    Start{"SecondRound", {OPENING_SEEN, ESCAPED}, "bgm_ginger.mp3", true, true, true}),
    [](const auto& test) { return test.param.name; });

TEST_F(GameSceneTest, OnlyASwipeFromRightOfTheEdgePullsTheMemoPadIn)
{
    stage.enterRoom();
    // The first swipe covers 100 but starts at 600 itself, the second covers only 40, and the
    // third starts at 601 and covers 41. The one that opens comes last, as an open pad would spoil
    // the checks of the others.
    for (const auto& [from, to, opens] : {std::tuple{600, 500, false}, {640, 600, false}, {601, 560, true}}) {
        SCOPED_TRACE(from);
        run("down " + std::to_string(from) + " 600\nmove " + std::to_string(to) + " 600\nup " + std::to_string(to)
            + " 600\nsettle");
        const auto* pad = stage.find("MemoLayer.csb");
        EXPECT_EQ(pad && pad->isVisibleWithAncestors(), opens);
    }
}

// The memo pad waits for the tutorial, also when a game scene before had let it in.
TEST_F(GameSceneTest, ANewGameAfterAnotherKeepsTheMemoPadShutThroughItsOpening)
{
    stage.enterRoom();
    stage.settle();
    ASSERT_TRUE(MemoManager::getInstance()->isEnabled);
    ProgressManager::getInstance()->resetAllData();
    stage.open("GameScene");
    // Waits past the fade-in and the block, so that the swipe below is not merely lost to blocked
    // input.
    stage.wait(4.1);
    ASSERT_EQ(topView(), "Opening");
    run("down 620 600\nmove 560 600\nup 560 600\nsettle");
    EXPECT_EQ(stage.find("MemoLayer.csb"), nullptr);
}

TEST_F(GameSceneTest, CountsTheRoomsTouchesButNotTheMenusAndKeepsWholeSeconds)
{
    stage.enterRoom();
    auto* game = GameScene::current();
    // Later counts are compared with this one, so touches made on the way into the room do not
    // matter.
    const int before = game->touchCount;
    stage.tap(Point{320, 600});
    stage.tap(Point{320, 600});
    EXPECT_EQ(game->touchCount, before + 2);
    // This press and the tap after it add one to the count between them, not two.
    press("itemList/menu");
    stage.tap(Point{320, 600});
    EXPECT_EQ(game->touchCount, before + 3);

    // The fraction is cut off rather than rounded: 10.7 is kept as 10, and the next scene counts
    // on from there.
    game->playTime = 10.7f;
    game->save();
    EXPECT_EQ(DataManager::getInstance()->getTime(), 10);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), before + 3);
    stage.open("GameScene");
    stage.step();
    EXPECT_NEAR(GameScene::current()->playTime, 10, 0.1);
}

TEST_F(GameSceneTest, TheRoomCannotBePopped)
{
    stage.enterRoom();
    GameScene::current()->removeObjectLayer();
    stage.step();
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer"));
    EXPECT_TRUE(shows("footer/left") && shows("footer/right"));
    EXPECT_FALSE(shows("footer/back"));
}

} // namespace
