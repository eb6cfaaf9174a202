/*
 * Checks the engine's rules of time and drawing on a small scene: fades, delays, sequences,
 * removal in mid-action, repeated frames and the choice of fonts. Nodes are added to the running
 * scene, the stage's clock is moved on by waits or by single steps of a chosen length, and the
 * state is read afterwards. What matters on screen is read from the draw list rather than from the
 * nodes.
 */
#include "Engine/Rendering/DrawList.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace Engine::Actions;

constexpr Rect BOX{100, 100, 50, 50};
constexpr Color RED{255, 0, 0, 255};

using TimeRulesTest = EngineTest;

/// The alpha with which the frame draws the red square.
int redAlpha(const Node& root)
{
    Engine::DrawList list;
    root.drawTree(list);
    // Stays -1 when nothing red is drawn, so a missing square is not taken for a transparent one.
    // Black fails the test on r and white the one on g; of several red vertices the last counts.
    int alpha = -1;
    for (const auto& vertex : list.vertices()) {
        if (vertex.color.r > 0 && vertex.color.g == 0)
            alpha = vertex.color.a;
    }
    return alpha;
}

TEST_F(TimeRulesTest, OpacityReachesTheChildrenButAColourLayersOwnDoesNot)
{
    auto* node = add(BOX);
    add<Engine::ColorLayer>(BOX, node)->setFill(RED);
    // The square's own alpha is 255, so 255 * 102 / 255 leaves 102.
    node->setOpacity(102);
    EXPECT_EQ(redAlpha(*scene), 102);

    node->removeFromParent();
    auto* layer = add<Engine::ColorLayer>(BOX);
    // The zero belongs to the fill colour and not to the node's opacity, so the child must keep
    // its 255.
    layer->setFill(Colors::BLACK.withAlpha(0));
    add<Engine::ColorLayer>(BOX, layer)->setFill(RED);
    EXPECT_EQ(redAlpha(*scene), 255);
}

TEST_F(TimeRulesTest, AFadeLeavesFromWhereItIsAndEndsExactlyOnItsEnd)
{
    auto* node = add(BOX);
    node->setOpacity(100);
    node->runAction(fadeIn(1));
    stage.wait(0.5);
    // Half of the way from 100 to 255 is 177.5; a fade that started over from 0 would be near 128.
    EXPECT_NEAR(node->getOpacity(), 178, 2);
    // Frames of any length.
    for (const float frame : {0.1f, 0.13f, 0.07f, 0.11f, 0.3f})
        stage.step(frame);
    // The steps add 0.71 to the 0.5 seconds already gone, so the last one overshoots the end and
    // the value must stop at 255.
    EXPECT_EQ(node->getOpacity(), 255);

    node->runAction(fadeOut(0.7f));
    // Eleven steps make about 0.73 seconds, just past the 0.7 of the fade.
    for (int frame = 0; frame < 11; ++frame)
        stage.step(0.0667f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(TimeRulesTest, ActionsWaitForARunningSceneAndEndWithTheirNode)
{
    int calls = 0;
    auto waiting = make<Node>();
    // The node is in no scene yet, so the second that follows does not count: the full half second
    // is still to run once it is added.
    waiting->after(0.5f, [&] { ++calls; });
    stage.wait(1);
    EXPECT_EQ(calls, 0);
    scene->addChild(waiting);
    stage.wait(0.4);
    EXPECT_EQ(calls, 0);
    stage.wait(0.2);
    EXPECT_EQ(calls, 1);

    waiting->after(0.5f, [&] { ++calls; });
    waiting->removeFromParent();
    // Putting the node back must not revive the call that its removal ended.
    scene->addChild(waiting);
    stage.wait(1);
    EXPECT_EQ(calls, 1) << "the removal ended it";
}

TEST_F(TimeRulesTest, ALongSequenceDoesNotDriftFromItsFrames)
{
    // Three hundred steps of 10 ms: three seconds, not three hundred frames.
    std::vector<Action> steps(300, delay(0.01f));
    // Stays 0 if the last call is not reached within the wait, and the comparison below then
    // fails.
    double endedAt = 0;
    steps.push_back(call([&] { endedAt = stage.host().time; }));
    const double start = stage.host().time;
    add(BOX)->runAction(sequence(steps));
    stage.wait(4);
    EXPECT_NEAR(endedAt - start, 3, Stage::FRAME);
}

TEST_F(TimeRulesTest, ANodeMayRemoveItselfFromItsOwnCallbackOrListener)
{
    auto* timed = add(BOX);
    // The second call must not run: its pointer is a plain one and does not keep the node alive
    // after the removal.
    timed->runAction(sequence(delay(0.1f), call([timed] { timed->removeFromParent(); }),
                              call([timed] { timed->setName("after removal"); })));
    auto* touched = add(BOX);
    auto listener = make<Engine::TouchListener>();
    listener->onTouchBegan = [touched](const Touch&) {
        touched->removeFromParent();
        return true;
    };
    // The touch was claimed in onTouchBegan, yet its end must not reach a node that has left.
    listener->onTouchEnded = [touched](const Touch&) { touched->setName("after removal"); };
    touched->addTouchListener(listener);

    stage.wait(0.2);
    stage.tap(BOX.center());
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

TEST_F(TimeRulesTest, AFrameLikeTheLastIsNotDrawnAgain)
{
    auto& window = stage.host().window();
    auto* layer = add<Engine::ColorLayer>(BOX);
    layer->setFill(RED);
    // The result is not checked, since this call just sets the frame with which the next ones are
    // compared.
    window.present();
    EXPECT_FALSE(window.present());
    layer->setFill(Colors::BLACK);
    EXPECT_TRUE(window.present());
    EXPECT_FALSE(window.present());
}

TEST_F(TimeRulesTest, TheDefaultFontTakesEachGlyphFromWhicheverFontHasIt)
{
    auto& fonts = Director::get().fonts();
    for (const char* font : {"", "OsakaMono.ttf", "NanumBarunGothic.ttf"}) {
        SCOPED_TRACE(font);
        const Engine::TextStyle style{font, 30};
        EXPECT_EQ(fonts.missingGlyphs("Lumbervale ルンバーベール 럼버베일", style), "");
        // U+10FFFD is a private-use character that no font here draws; it alone must be reported,
        // without its neighbours.
        EXPECT_EQ(fonts.missingGlyphs("a\U0010FFFDb", style), "\U0010FFFD");
    }
}

} // namespace
