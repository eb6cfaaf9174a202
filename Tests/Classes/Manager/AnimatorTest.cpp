/*
 * Runs the circle wipe, the scene change behind it and the movie overlay on a stage in the room,
 * and reads the result from the nodes of the current scene layer. Game time moves only through the
 * waits, which add up within a test, so the checks depend on their order.
 */
#include "Classes/Manager/Animator.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Video/VideoPlayer.h"
#include "Tests/Support/GameTest.h"

namespace {

class AnimatorTest : public GameTest {
protected:
    void SetUp() override { stage.enterRoom(); }

    /// How large the circle that shows the screen is: 0 covers it, 1 shows all of it.
    static float circleOf(const Node& wipe) { return wipe.getChildren().front()->getChildren().front()->getScale(); }
    // The tests hold each wipe in a Ptr, so its parent can still be asked for after it has left
    // the scene.
    static bool isOn(const Node* wipe) { return wipe->getParent() != nullptr; }
};

TEST_F(AnimatorTest, TheCircleClosesOpensOrDoesBothAndGoesOnlyOnceItIsOpen)
{
    auto* animator = Animator::getInstance();
    Ptr<Node> closing = animator->clipping(false, true, 1, currentSceneLayer());
    Ptr<Node> opening = animator->clipping(true, false, 1, currentSceneLayer());
    Ptr<Node> both = animator->clipping(true, true, 1, currentSceneLayer());
    EXPECT_EQ(circleOf(*closing), 1);
    EXPECT_EQ(circleOf(*opening), 0);
    EXPECT_EQ(circleOf(*both), 0) << "both cover the screen at once";
    stage.wait(0.5);
    EXPECT_GT(circleOf(*closing), 0);
    EXPECT_LT(circleOf(*closing), 1);
    // At 1.5 s in all, the two one second wipes are over, while the double one stays shut until 2
    // s and opens from there to 3 s.
    stage.wait(1);
    EXPECT_EQ(circleOf(*closing), 0);
    EXPECT_FALSE(isOn(opening.get()));
    EXPECT_EQ(circleOf(*both), 0) << "and hold it for the seconds and one more";
    stage.wait(1);
    EXPECT_GT(circleOf(*both), 0);
    EXPECT_LT(circleOf(*both), 1);
    stage.wait(0.6);
    EXPECT_FALSE(isOn(both.get()));
    stage.wait(5);
    EXPECT_TRUE(isOn(closing.get()));
}

TEST_F(AnimatorTest, ASceneChangeBehindTheCircleShowsTheNewSceneOpeningFromIt)
{
    SceneManager::getInstance()->sceneWithClipping(SceneManager::SceneType::Title, 1);
    stage.wait(1.9);
    EXPECT_EQ(stage.scene(), "GameScene");
    stage.wait(0.2);
    EXPECT_EQ(stage.scene(), "TitleScene");
    // The change came at about 2 s, so by 3.2 s the opening wipe must have removed itself.
    stage.wait(1.1);
    EXPECT_EQ(stage.scene(), "TitleScene");
    for (const auto& child : currentSceneLayer()->getChildren())
        EXPECT_EQ(dynamic_cast<Engine::ClippingNode*>(child.get()), nullptr);
}

TEST_F(AnimatorTest, AMovieCoversTheScreenWithInputOffForItsTimeAndThenGoes)
{
    stage.host().calls.clear();
    Animator::getInstance()->showMovie("snowfall.mp4", 2);
    stage.wait(1);
    EXPECT_TRUE(stage.isBlocked());
    ASSERT_EQ(stage.host().calls.size(), 1);
    EXPECT_EQ(stage.host().calls[0].method, "createView");
    // Looks up the current layer on each call, so a player that has been removed counts as not
    // playing.
    const auto playing = [] {
        return std::ranges::any_of(currentSceneLayer()->getChildren(), [](const auto& child) {
            const auto* movie = dynamic_cast<const Engine::VideoPlayer*>(child.get());
            return movie && movie->isPlaying();
        });
    };
    EXPECT_TRUE(playing());
    stage.wait(1.1);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_FALSE(playing());
}

} // namespace
