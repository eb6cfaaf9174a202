/*
 * Checks how GameManager blocks touches, with one shared block that begin and end switch on and
 * off, and standalone blocks that run out by themselves. SetUp lets the room settle first, so that
 * a block seen later comes from the test. The later tests change scenes while the shared block is
 * up, since it belongs to the scene it was begun in.
 */
#include "Classes/Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

namespace {

class GameManagerTest : public GameTest {
protected:
    void SetUp() override
    {
        stage.enterRoom();
        stage.settle();
    }

    GameManager& manager() { return *GameManager::getInstance(); }
};

TEST_F(GameManagerTest, TheSharedBlockDoesNotNestAndTheEarliestTimedEndTakesItDown)
{
    manager().beginIgnoringInteractionEvents();
    manager().beginIgnoringInteractionEvents();
    EXPECT_TRUE(stage.isBlocked());
    manager().endIgnoringInteractionEvents();
    EXPECT_FALSE(stage.isBlocked());
    manager().endIgnoringInteractionEvents();

    manager().beginIgnoringInteractionEvents(2);
    stage.wait(1);
    // This begin at 1 s asks for an end at 6 s, but the first one's end at 2 s takes the block
    // down: it is up at 1.95 s and gone at 2.05 s.
    manager().beginIgnoringInteractionEvents(5);
    stage.wait(0.95);
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.1);
    EXPECT_FALSE(stage.isBlocked());
    stage.wait(4);
    EXPECT_FALSE(stage.isBlocked());
}

TEST_F(GameManagerTest, AStandaloneBlockLastsItsFullTimeWhateverTheSharedOneDoes)
{
    manager().createTouchBlockLayer(1);
    manager().createTouchBlockLayer(0.5f);
    manager().beginIgnoringInteractionEvents();
    stage.wait(0.5);
    // Ending the shared block at 0.5 s must leave the longer standalone one, which lasts until 1
    // s.
    manager().endIgnoringInteractionEvents();
    stage.wait(0.45);
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.1);
    EXPECT_FALSE(stage.isBlocked());
}

TEST_F(GameManagerTest, WhileABlockIsUpATapDoesNothing)
{
    // Drops the sounds played so far, so that the check below sees only those of the tap.
    effects();
    manager().beginIgnoringInteractionEvents();
    stage.tap("footer/right");
    stage.wait(0.5);
    EXPECT_THAT(effects(), IsEmpty());
    manager().endIgnoringInteractionEvents();
    stage.tap("footer/right");
    EXPECT_THAT(effects(), Contains(Sound::SWITCHNG));
}

TEST_F(GameManagerTest, ABlockGoesWithItsSceneAndTheNextBeginBlocksTheNewOne)
{
    manager().beginIgnoringInteractionEvents();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Title);
    stage.wait(SceneManager::FADE_SECONDS + 0.1);
    EXPECT_FALSE(stage.isBlocked());
    manager().setGameSceneTouchEnabled(false);
    manager().endIgnoringInteractionEvents();
    manager().beginIgnoringInteractionEvents();
    EXPECT_TRUE(stage.isBlocked());
    manager().endIgnoringInteractionEvents();
    EXPECT_FALSE(stage.isBlocked());
}

TEST_F(GameManagerTest, ABeginWhileTheOutgoingSceneHoldsTheBlockAddsNoneAndTheNewSceneIsFreeOnceThatHasGone)
{
    manager().beginIgnoringInteractionEvents();
    SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Title);
    stage.wait(1);
    // The old scene still holds the block during the fade, so this begin puts nothing on the new
    // scene.
    manager().beginIgnoringInteractionEvents();
    stage.wait(SceneManager::FADE_SECONDS);
    EXPECT_FALSE(stage.isBlocked());
    manager().beginIgnoringInteractionEvents();
    EXPECT_TRUE(stage.isBlocked());
    manager().endIgnoringInteractionEvents();
    EXPECT_FALSE(stage.isBlocked());
}

} // namespace
