/*
 * Checks masks, contacts and movement of physics bodies in the world of the current scene. A ball
 * is usually sent at a fixed wall; the fixture's listener counts each contact that begins and
 * passes it to onBegin if a test has set one. The tests then wait and judge by the node's position
 * and by that count.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Tests/Support/GameTest.h"

namespace {

using Engine::PhysicsBody, Engine::PhysicsContact, Engine::PhysicsWorld;

/// Bodies in the title scene's world, which stands still until they are made.
class PhysicsWorldTest : public GameTest {
protected:
    PhysicsWorldTest()
    {
        world().addContactListener(contacts);
        contacts->onContactBegin = [this](PhysicsContact& contact) {
            ++begun;
            // Without a handler of its own, a test accepts each contact.
            return onBegin ? onBegin(contact) : true;
        };
    }

    static PhysicsWorld& world()
    {
        // Looked up on each call and not kept, so it is the world of whichever scene is current.
        return dynamic_cast<Engine::Scene&>(*currentSceneLayer()->getParent()).getPhysicsWorld();
    }

    /// A node of that size at that centre, with the body, in the current scene.
    Node& place(Ptr<PhysicsBody> body, Point centre, Size size, bool dynamic = false)
    {
        const auto node = make<Node>();
        node->setContentSize(size);
        // With the anchor in the middle, the node's position is the centre of its body.
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(centre);
        body->setDynamic(dynamic);
        node->setPhysicsBody(body);
        currentSceneLayer()->addChild(node);
        // The layer holds the node from here on, so the reference stays good until the node is
        // removed.
        return *node;
    }
    Node& ball(Point centre = {100, 500}) { return place(PhysicsBody::createCircle(20), centre, {40, 40}, true); }
    // 40 wide around x = 300, so its near face is at 280 and a ball of radius 20 touches it with
    // its centre at 260.
    Node& wall() { return place(PhysicsBody::createBox({40, 400}), {300, 500}, {40, 400}); }
    static void mask(Node& node, int category, int collision, int contact)
    {
        node.getPhysicsBody()->setCategoryBitmask(category);
        node.getPhysicsBody()->setCollisionBitmask(collision);
        node.getPhysicsBody()->setContactTestBitmask(contact);
    }

    Ptr<Engine::ContactListener> contacts = make<Engine::ContactListener>();
    std::function<bool(PhysicsContact&)> onBegin;
    int begun = 0;
};

TEST_F(PhysicsWorldTest, BodiesCollideWhenEachIsInTheOthersMaskAndAreReportedWhenEachTestsForTheOther)
{
    struct Case {
        const char* what;
        int ballMasks[3];
        int wallMasks[3];
        bool bounces;
        bool reported;
    };
    // The masks stand as category, collision, contact. In the first case the ball's 8 names the
    // wall's category and the wall's 4 the ball's, so they bounce. In "collision one way only" the
    // wall's 0 leaves out the ball's 4, so the ball passes.
    const Case cases[]{
        {"both ways", {4, 8, 8}, {8, 4, 4}, true, true},
        {"colliding, untested", {4, 8, 0}, {8, 4, 0}, true, false},
        {"tested one way only", {4, 8, 8}, {8, 4, 0}, true, false},
        {"reported, passing through", {4, 0, 8}, {8, 0, 4}, false, true},
        {"collision one way only", {4, 8, 0}, {8, 0, 0}, false, false},
        {"category cleared", {4, 8, 8}, {0, 4, 4}, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        begun = 0;
        Node& moving = ball();
        Node& fixed = wall();
        mask(moving, each.ballMasks[0], each.ballMasks[1], each.ballMasks[2]);
        mask(fixed, each.wallMasks[0], each.wallMasks[1], each.wallMasks[2]);
        moving.getPhysicsBody()->setVelocity({400, 0});
        stage.wait(1);
        // Unhindered, the ball would go from 100 to 500 in this second; one that bounces cannot
        // get beyond 260.
        EXPECT_EQ(moving.getPosition().x < 300, each.bounces) << moving.getPosition().x;
        EXPECT_EQ(begun > 0, each.reported);
        moving.removeFromParent();
        fixed.removeFromParent();
        // Lets the world run once without the old pair before the next one is placed.
        stage.step();
    }
}

TEST_F(PhysicsWorldTest, ADynamicBodyCarriesItsNodeAndGoesWhereTheNodeIsPut)
{
    SceneManager::getInstance()->setGravity({0, -980}, 1);
    Node& falling = ball();
    falling.getPhysicsBody()->setVelocityLimit(300);
    falling.getPhysicsBody()->setVelocity({0, 1000});
    stage.step();
    // The limit of 300 has cut the 1000 down; the hundredth allows for rounding.
    EXPECT_LE(falling.getPhysicsBody()->getVelocity().length(), 300.01f);
    stage.wait(1);
    EXPECT_LT(falling.getPosition().y, 500);

    falling.setPosition({50, 900});
    falling.getPhysicsBody()->setVelocity({0, 0});
    // The second argument is the speed of the world: at 0 it stands still, so the node must stay
    // exactly where it was put.
    SceneManager::getInstance()->setGravity({0, 0}, 0);
    stage.wait(0.5);
    EXPECT_EQ(falling.getPosition(), (Point{50, 900}));
    SceneManager::getInstance()->setGravity({0, 0}, 2);
    falling.getPhysicsBody()->setVelocity({100, 0});
    stage.wait(0.5);
    // At double speed half a second counts as one: 50 + 100 * 0.5 * 2 = 150.
    EXPECT_NEAR(falling.getPosition().x, 150, 0.5f);
}

TEST_F(PhysicsWorldTest, ABodyMayLeaveTheWorldInItsOwnContact)
{
    Node& moving = ball();
    Node& fixed = wall();
    onBegin = [&](PhysicsContact&) {
        moving.removeFromParent();
        return true;
    };
    // Keeps the node alive after the callback removes it, as it is still read below.
    const Ptr<Node> kept = &moving;
    // -1 has every bit set, so each body tests for the other whatever its category bit.
    moving.getPhysicsBody()->setContactTestBitmask(-1);
    fixed.getPhysicsBody()->setContactTestBitmask(-1);
    moving.getPhysicsBody()->setVelocity({400, 0});
    stage.wait(1);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(kept->getParent(), nullptr);
}

} // namespace
