/*
 * Drives the throwing of the ball through its shared manager and checks power, arrow, gauge and
 * velocity against drags of known length. A drag goes through touch, touchMoved and touchEnded in
 * that order, and the last one decides whether the ball is thrown. A throw stays under way until
 * it is cancelled, so a test that throws repeatedly has to end each throw before the next drag.
 * The nodes are looked up in the current scene by their pictures, which works only while the
 * practice screen is there.
 */
#include "Classes/Gadgets/PowerManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Tests/Support/GameTest.h"

namespace {

/// The throw tried out on the stage's practice screen, driven through the manager itself.
class PowerManagerTest : public GameTest {
protected:
    static constexpr Point START{320, 420};

    PowerManagerTest()
    {
        stage.open("PowerManager");
        stage.settle();
        // Measured before any drag, while the cover still has its full height, because later
        // measurements are held against this top edge.
        const Rect full = cover().getWorldBox();
        coverTop = full.y + full.height;
    }

    /// A drag from the start, by this much, and the lift at its end.
    void drag(Point by)
    {
        power->touch(START);
        power->touchMoved(START + by);
        power->touchEnded(START + by);
    }
    Node& ball() const
    {
        // The ball is recognised as the one sibling of the arrow looked for by its physics body,
        // not by a picture.
        for (const auto& child : arrow().getParent()->getChildren()) {
            if (child->getPhysicsBody())
                return *child;
        }
        throw std::logic_error("no ball");
    }
    Node& arrow() const { return findByPicture("yajirushi03_tobidashi.png"); }
    Node& gauge() const { return findByPicture("powerGauge.png"); }
    Node& cover() const { return *gauge().getChildren().front(); }
    /// The cover's height as drawn; it hangs from its top edge, which stays put.
    float coverHeight() const
    {
        const Rect drawn = cover().getWorldBox();
        // Checked at each measurement, so a cover that shrinks towards its middle or its bottom
        // fails even where its height is right.
        EXPECT_FLOAT_EQ(drawn.y + drawn.height, coverTop);
        return drawn.height;
    }
    Node& findByPicture(const std::string& file) const
    {
        // The walk does not stop at a match, so if several nodes show the picture, the last one
        // visited is returned.
        Node* found = nullptr;
        currentSceneLayer()->forEachNode([&](Node& node) {
            if (auto* image = dynamic_cast<ImageView*>(&node); image && image->getTextureFile() == file)
                found = &node;
        });
        if (!found)
            throw std::logic_error("no " + file);
        return *found;
    }

    PowerManager* power = PowerManager::getInstance();
    float coverTop = 0;
};

TEST_F(PowerManagerTest, ThrowsAgainstTheDragOnceItIsLongEnough)
{
    struct Case {
        const char* what;
        Point drag;
        int power;
        bool thrown;
        Point velocity;
    };
    // The power is the sum of both axes' distances divided by 3, rounded down: 30 + 40 gives 23.
    // It must exceed 20 for a throw. The velocity is the drag times -5, each axis held to 1800,
    // and above the power 120 taken times 0.75. So a drag of 100, 400 gives -500 and -2000, capped
    // to -500 and -1800, then slowed to -375 and -1350.
    const Case cases[]{
        {"60 points give the power 20, too little", {60, 0}, 20, false, {0, 0}},
        {"63 points give 21, and a throw five times the drag", {63, 0}, 21, true, {-315, 0}},
        {"the drag counts along both axes", {-30, -40}, 23, true, {150, 200}},
        {"the power 120 is not slowed", {-360, 0}, 120, true, {1800, 0}},
        {"above 120 the throw is capped, then slowed", {-400, 0}, 133, true, {1350, 0}},
        {"each axis is capped by itself", {100, 400}, 166, true, {-375, -1350}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // The manager counts on from case to case, so only the difference is checked.
        const int throwsBefore = power->getThrowCount();
        // Ball and world are brought to rest, so that the velocity and gravity found after the
        // drag are its own work and not left from the last case.
        ball().getPhysicsBody()->setVelocity({0, 0});
        SceneManager::getInstance()->setGravity({0, 0}, 1);
        effects();
        drag(each.drag);
        EXPECT_EQ(power->getPower(), each.power);
        EXPECT_EQ(power->isThrown(), each.thrown);
        EXPECT_EQ(power->getThrowCount(), throwsBefore + (each.thrown ? 1 : 0));
        EXPECT_EQ(ball().getPhysicsBody()->getVelocity(), each.velocity);
        EXPECT_EQ(stage.isBlocked(), each.thrown);
        // Thrown, the ball falls; otherwise the world stays weightless.
        EXPECT_EQ(currentSceneLayer()->physicsWorld()->getGravity(), (each.thrown ? Point{0, -980} : Point{0, 0}));
        EXPECT_EQ(effects(), each.thrown ? std::vector<std::string>{"jump.mp3"} : std::vector<std::string>{});
        EXPECT_EQ(arrow().isVisible(), each.thrown);
        // The screen ends the throw, as a screen that uses the manager must.
        power->cancelThrow();
        // A throw leaves touches blocked, as checked above, and the block is lifted here along
        // with the throw.
        GameManager::getInstance()->endIgnoringInteractionEvents();
        EXPECT_FALSE(arrow().isVisible());
    }
}

TEST_F(PowerManagerTest, TheArrowPointsAgainstTheDragAndGrowsWithThePowerUntilTheGaugeIsFull)
{
    const float fullCover = coverHeight();
    power->touch(START);
    // 150 points give the power 50, which is half the arrow's size and half the cover. A drag to
    // the left leaves the arrow unturned, pointing right.
    power->touchMoved(START + Point{-150, 0});
    EXPECT_EQ(power->getPower(), 50);
    EXPECT_FLOAT_EQ(arrow().getScale(), 0.5f);
    EXPECT_NEAR(arrow().getRotation(), 0, 1e-3);
    EXPECT_FLOAT_EQ(coverHeight(), fullCover / 2);
    EXPECT_FLOAT_EQ(cover().getScaleY(), 0.5f);

    // 297 points give 99, the last power below a full gauge. Rotation runs clockwise, so 90 points
    // down, against the upward drag.
    power->touchMoved(START + Point{0, 297});
    EXPECT_EQ(power->getPower(), 99);
    EXPECT_FLOAT_EQ(arrow().getScale(), 0.99f);
    EXPECT_NEAR(arrow().getRotation(), 90, 1e-3);

    // 480 points in sum give 160. The arrow still turns, but its size stays at 0.99 and the cover
    // is gone.
    power->touchMoved(START + Point{240, 240});
    EXPECT_EQ(power->getPower(), 160);
    EXPECT_FLOAT_EQ(arrow().getScale(), 0.99f);
    EXPECT_NEAR(arrow().getRotation(), 135, 1e-3);
    EXPECT_FLOAT_EQ(coverHeight(), 0);

    power->touchEnded(START + Point{240, 240});
    ASSERT_TRUE(power->isThrown());
    // While the throw is under way, drags change nothing.
    power->touch(START);
    power->touchMoved(START + Point{-10, 0});
    power->touchEnded(START + Point{-10, 0});
    EXPECT_TRUE(power->isThrown());
    EXPECT_FLOAT_EQ(coverHeight(), 0);
    EXPECT_EQ(power->getThrowCount(), 1);
}

TEST_F(PowerManagerTest, KeepsTheBallInTheWindowAndLeavesAScreenThatHasGoneAlone)
{
    // Each axis is held to the window by itself, from 0 to 640 across and 0 to 1136 up.
    power->setBallPosition({-50, 2000});
    EXPECT_EQ(ball().getPosition(), (Point{0, 1136}));
    power->setBallPosition({700, -3});
    EXPECT_EQ(ball().getPosition(), (Point{640, 0}));

    // Both are fetched before the screen goes, as the lookups would throw afterwards, and held so
    // that the ball can still be examined.
    const Ptr<Node> screen = arrow().getParent();
    const Ptr<Node> thrownBall = &ball();
    screen->removeFromParent();
    stage.step();
    power->touch(START);
    // 90 points would give the power 30, enough for a throw, so a ball still at rest shows that
    // the manager left it alone.
    power->touchMoved(START + Point{-90, 0});
    power->touchEnded(START + Point{-90, 0});
    power->setBallPosition({10, 10});
    power->cancelThrow();
    GameManager::getInstance()->endIgnoringInteractionEvents();
    EXPECT_EQ(thrownBall->getPosition(), (Point{640, 0}));
    EXPECT_EQ(thrownBall->getPhysicsBody()->getVelocity(), (Point{0, 0}));
}

} // namespace
