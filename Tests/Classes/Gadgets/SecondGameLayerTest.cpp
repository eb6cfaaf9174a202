#include "Classes/Gadgets/GameLayer.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/GameTest.h"

namespace {

/// The jumping game, played past its title, intro and tutorial up to the first bounce.
class SecondGameLayerTest : public GameTest {
protected:
    SecondGameLayerTest()
    {
        stage.open("GameLayer", 2);
        stage.wait(1);
        press("start");
        run("wait 2.6\ntap black\nwait 2.6\ntap black\nwait 2.6\ntap black\nwait 2.6\ntap black\nwait 3");
    }
    Point boy() const { return stage.node("SecondGameLayer.csb/me").getPosition(); }
};

TEST_F(SecondGameLayerTest, HeldToOneSideHeStopsAtTheEdgeAndALandingBesideTheTrampolineStartsHimAgainInTheMiddle)
{
    // Past the moment's block of the bounce, a finger on the left half steers him left, in the sky and coming down.
    stage.wait(3.6);
    run("down 100 600");
    effects();
    float leftmost = boy().x;
    bool fellBeside = false;
    for (int step = 0; step < 120 && !fellBeside; ++step) {
        stage.wait(0.1);
        leftmost = std::min(leftmost, boy().x);
        fellBeside = std::ranges::count(effects(), "collision.mp3") > 0;
    }
    run("up 100 600");
    EXPECT_EQ(leftmost, 40);
    ASSERT_TRUE(fellBeside);
    EXPECT_EQ(boy().x, 40);

    // Steering does nothing while he picks himself up, and he comes back to the middle to bounce again.
    run("down 600 600\nwait 0.8\nup 600 600");
    EXPECT_NEAR(boy().x, 320, 0.01);
    stage.wait(1);
    EXPECT_NEAR(boy().x, 320, 0.01);
    EXPECT_GT(boy().y, 190);
    EXPECT_EQ(topView(), "GameLayer");
}

// Contacts reach the game through its host. While the ground is shown, a piece that the boy meets stays where it is;
// in the sky it is picked up with a sound, counted and gone.
TEST_F(SecondGameLayerTest, APieceIsPickedUpOnlyInTheSky)
{
    auto& host = dynamic_cast<GameLayer&>(*GameScene::current()->getObjectLayers().back());
    const Ptr<Node> piece = &stage.node("SecondGameLayer.csb/2/1/obj");
    const auto meet = [&] {
        Engine::PhysicsContact contact{piece->getPhysicsBody(), stage.node("SecondGameLayer.csb/me").getPhysicsBody()};
        host.onContactBegin(contact);
    };
    const auto score = [this] {
        return dynamic_cast<Text&>(stage.node("SecondGameLayer.csb/score/label")).getString();
    };
    const std::string before = score();

    ASSERT_TRUE(shows("SecondGameLayer.csb/1"));
    piece->setPhysicsBody(Engine::PhysicsBody::createBox(piece->getContentSize(), {}));
    effects();
    meet();
    stage.wait(0.6);
    EXPECT_EQ(score(), before);
    EXPECT_NE(piece->getParent(), nullptr);
    EXPECT_THAT(effects(), IsEmpty());

    stage.wait(2.5);
    ASSERT_TRUE(shows("SecondGameLayer.csb/2/1/obj"));
    meet();
    EXPECT_EQ(score(), "1");
    EXPECT_THAT(effects(), Contains(Sound::ITEM_GET2));
    stage.wait(0.6);
    EXPECT_EQ(piece->getParent(), nullptr);
}

} // namespace
