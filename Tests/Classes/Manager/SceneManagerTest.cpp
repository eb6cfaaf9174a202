/*
 * Checks that SceneManager refuses a scene type it does not know and that a fade makes the new
 * scene current at once. The fade is followed by its timing and by the pixels of a captured frame,
 * so the waits must keep their order.
 */
#include "Classes/Manager/SceneManager.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/GameTest.h"

namespace {

using SceneManagerTest = GameTest;

TEST_F(SceneManagerTest, AnUnknownSceneChangesNothingAndTheGravityStillReachesTheSceneOnScreen)
{
    stage.enterRoom();
    auto* manager = SceneManager::getInstance();
    auto* shown = currentSceneLayer();
    // No scene type has this value, so the manager gives no scene and must keep its type, the
    // shown layer and the free touches as they are.
    const auto unknown = static_cast<SceneManager::SceneType>(7);
    EXPECT_EQ(manager->scene(unknown), nullptr);
    manager->sceneWithFade(unknown);
    EXPECT_EQ(currentSceneLayer(), shown);
    EXPECT_EQ(manager->getSceneType(), SceneManager::SceneType::Game);
    EXPECT_FALSE(stage.isBlocked());
    manager->setGravity({0, -5}, 1);
    EXPECT_EQ(shown->physicsWorld()->getGravity(), (Point{0, -5}));
}

// The new scene is the current one from the request on, while the screen turns white and clears again over 2 s.
TEST_F(SceneManagerTest, AChangeOfSceneTakesOverAtOnceAndFadesThroughWhite)
{
    stage.enterRoom();
    stage.settle();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Title);
    EXPECT_EQ(stage.scene(), "TitleScene");
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::SceneType::Title);
    stage.wait(1);
    const auto frame = stage.host().window().capture();
    // The smallest byte of the frame stands for all of them: if it is at least 250, no pixel is
    // darker.
    const auto darkest = std::ranges::min(frame.pixels);
    EXPECT_GE(darkest, 250) << "white all over";
    // At 1.95 s the fade still runs, and at 2.05 s it is over.
    stage.wait(0.95);
    EXPECT_TRUE(Director::get().isFading());
    stage.wait(0.1);
    EXPECT_FALSE(Director::get().isFading());
}

} // namespace
