/*
 * Checks what the host of the two small games does around them: which game a number picks, which
 * touches it passes on, and which music plays during and after. The tests open the host over the
 * room and, where they close it, press the footer's back button and wait before looking at the
 * room again.
 */
#include "Classes/Gadgets/GameLayer.h"
#include "Classes/Gadgets/FirstGameLayer.h"
#include "Classes/Gadgets/SecondGameLayer.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

using GameLayerTest = GameTest;

GameLayer& host()
{
    // The host must be the topmost layer of the scene. Casting to a reference throws if another
    // layer lies there, so no test goes on with a null host.
    return dynamic_cast<GameLayer&>(*GameScene::current()->getObjectLayers().back());
}

TEST_F(GameLayerTest, TwoIsTheJumpingGameAndEveryOtherNumberBlockBreaking)
{
    for (const int number : {2, 0, 1, 3, -1}) {
        SCOPED_TRACE(number);
        stage.open("GameLayer", number);
        stage.wait(1.2);
        auto* game = host().getGame();
        // Both casts are compared, so a null game fails for every number: neither type would be
        // found where one is expected.
        EXPECT_EQ(dynamic_cast<SecondGameLayer*>(game) != nullptr, number == 2);
        EXPECT_EQ(dynamic_cast<FirstGameLayer*>(game) != nullptr, number != 2);
        EXPECT_EQ(stage.host().music, number == 2 ? "bgm_game2.mp3" : "bgm_game1.mp3");
        press("footer/back");
        stage.wait(2.5);
        EXPECT_THAT(stage.views(), ElementsAre("HomeLayer"));
        EXPECT_EQ(stage.host().music, "bgm_game.mp3");
    }
}

TEST_F(GameLayerTest, OnlyATouchThatBeginsInThePlayAreaReachesTheGameButEveryMoveDoes)
{
    stage.open("GameLayer", 1);
    stage.wait(0.5);
    press("start");
    stage.wait(1.7);
    run("tap black\nwait 2.6\ntap black\nwait 1\nsettle");
    const auto ball = [this] { return stage.node("FirstGameLayer.csb/ball").getWorldBox().center(); };
    const auto paddleX = [this] { return stage.node("FirstGameLayer.csb/me").getWorldBox().center().x; };

    // Above the footer and below the header nothing serves.
    for (const Point outside : {Point{80, 200}, Point{80, 150}, Point{320, 936}, Point{320, 1000}}) {
        // 200 and 936 lie on the edges of the play area and already count as outside, while the
        // touch at 201 further down serves.
        stage.touch(TouchPhase::Began, outside);
        stage.touch(TouchPhase::Ended, outside);
        stage.wait(1);
        EXPECT_EQ(ball(), (Point{320, 350})) << outside.x << "," << outside.y;
    }
    run("down 320 201\nup 320 201\nwait 0.8");
    ASSERT_NE(ball(), (Point{320, 350}));

    // The eraser follows a finger only inside its band; this one came down on the header.
    struct Case {
        Point to;
        float paddleX;
    };
    run("down 320 1000");
    // The order matters, since a move that is ignored expects the place left by the case before
    // it. At x 120 or 520 the eraser stays at 250, and 121 and 519 are the outermost places it
    // follows to. At height 400 it stays at 519, and at 399 it goes to 300.
    for (const Case each : {Case{{250, 300}, 250}, Case{{120, 300}, 250}, Case{{520, 300}, 250}, Case{{121, 300}, 121},
                            Case{{519, 300}, 519}, Case{{300, 400}, 519}, Case{{300, 399}, 300}}) {
        stage.touch(TouchPhase::Moved, each.to);
        EXPECT_FLOAT_EQ(paddleX(), each.paddleX) << each.to.x << "," << each.to.y;
    }
    run("up 300 399");
}

TEST_F(GameLayerTest, ClosingGivesTheFirstRoundsMusicBackInTheSecondRoundAndANewHostStartsAtTheTitle)
{
    // With this condition complete the room is in its second round, yet closing the game must
    // bring back the same track as in the first.
    completed({ESCAPED});
    stage.open("GameLayer", 1);
    stage.wait(0.5);
    effects();
    press("start");
    EXPECT_THAT(effects(), ElementsAre(Sound::GAME_PUSH));
    EXPECT_FALSE(shows("FirstGameLayer.csb/title"));
    press("footer/back");
    stage.wait(2.5);
    EXPECT_EQ(stage.host().music, "bgm_game.mp3");

    stage.open("GameLayer", 1);
    stage.wait(0.5);
    EXPECT_TRUE(shows("FirstGameLayer.csb/title"));
    EXPECT_TRUE(dynamic_cast<Widget&>(stage.node("FirstGameLayer.csb/start")).isTouchEnabled());
    // The new host must not carry on from the closed one: title, start button and enemy are all
    // back in their first state.
    EXPECT_EQ(stage.node("FirstGameLayer.csb/enemy_").getWorldBox().center(), (Point{320, 800}));
}

} // namespace
