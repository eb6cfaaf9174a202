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
    // The intro's crash, and the first bounce.
    EXPECT_THAT(effects(), ElementsAre(Sound::GAME_PUSH, Sound::CAR, Sound::COLLISION));
    stage.wait(1.1);
    EXPECT_THAT(effects(), ElementsAre(Sound::JUMP));

    // Past the moment's block of the bounce, a finger on the left half steers him left, in the sky and coming down.
    stage.wait(2.5);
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

    // Held to the right half, he stops at the right edge.
    run("down 600 600");
    float rightmost = boy().x;
    for (int step = 0; step < 40; ++step) {
        stage.wait(0.1);
        rightmost = std::max(rightmost, boy().x);
    }
    run("up 600 600");
    EXPECT_EQ(rightmost, 600);
}

// Contacts reach the game through its host. While the ground is shown, a piece that the boy meets stays where it is;
// in the sky it is picked up with a sound, counted and gone, and with all five the next landing clears the game.
TEST_F(SecondGameLayerTest, APieceIsPickedUpOnlyInTheSkyAndAllFiveClearTheGameAtTheLanding)
{
    auto& host = dynamic_cast<GameLayer&>(*GameScene::current()->getObjectLayers().back());
    const auto meetPiece = [&](Node& met) {
        Engine::PhysicsContact contact{met.getPhysicsBody(), stage.node("SecondGameLayer.csb/me").getPhysicsBody()};
        host.onContactBegin(contact);
    };
    const Ptr<Node> piece = &stage.node("SecondGameLayer.csb/2/1/obj");
    const auto meet = [&] { meetPiece(*piece); };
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

    // With one piece, the next flight goes to the same sky.
    const auto waitFor = [this](const char* stagePath, bool shown) {
        for (int step = 0; step < 200 && shows(stagePath) != shown; ++step)
            stage.wait(0.1);
        return shows(stagePath) == shown;
    };
    ASSERT_TRUE(waitFor("SecondGameLayer.csb/1", true));
    ASSERT_TRUE(waitFor("SecondGameLayer.csb/1", false));
    EXPECT_TRUE(shows("SecondGameLayer.csb/2"));
    EXPECT_FALSE(shows("SecondGameLayer.csb/3"));

    // The other four, wherever they are; one that the flight has met by itself counts once.
    for (const auto* other : {"2/2/obj", "3/1/obj", "4/1/obj", "4/2/obj"}) {
        Node& met = stage.node(std::string("SecondGameLayer.csb/") + other);
        if (!met.getPhysicsBody())
            met.setPhysicsBody(Engine::PhysicsBody::createBox(met.getContentSize(), {}));
        if (met.getPhysicsBody()->getCategoryBitmask() != 0)
            meetPiece(met);
    }
    EXPECT_EQ(score(), "5");
    effects();
    bool applauded = false;
    for (int second = 0; second < 12 && !applauded; ++second) {
        stage.wait(1);
        applauded = std::ranges::count(effects(), Sound::CLAP) > 0;
    }
    ASSERT_TRUE(applauded);
    stage.wait(7.5);
    EXPECT_TRUE(isComplete(JUMP_GAME_CLEARED));
    EXPECT_EQ(topView(), "HomeLayer");
}

} // namespace
