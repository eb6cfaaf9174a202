#include "Classes/Manager/SceneManager.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/GameTest.h"

namespace {

using SceneManagerTest = GameTest;

TEST_F(SceneManagerTest, AnUnknownSceneChangesNothingAndTheGravityStillReachesTheSceneOnScreen)
{
    stage.enterRoom();
    auto* manager = SceneManager::getInstance();
    auto* shown = currentSceneLayer();
    const auto unknown = static_cast<SceneManager::SceneType>(7);
    EXPECT_EQ(manager->scene(unknown), nullptr);
    manager->sceneWithFade(unknown);
    EXPECT_EQ(currentSceneLayer(), shown);
    EXPECT_EQ(manager->getSceneType(), SceneManager::SceneType::Game);
    EXPECT_FALSE(stage.isBlocked());
    manager->setGravity({0, -5}, 1);
    EXPECT_EQ(shown->physicsWorld()->getGravity(), (Point{0, -5}));
}

} // namespace
