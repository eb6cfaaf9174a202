/*
 * Checks which touches the game scene passes on to the view on top of its stack. A recording view
 * is pushed, the touches are played, the view is taken off again and its notes are compared with
 * the expected calls.
 */
#include "Classes/Objects/ObjectLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

/// A view on top of the game scene's stack that notes which of its point hooks the scene calls.
class Listening final : public ObjectLayer {
public:
    // Each hook notes its name and the point, so one list shows both the order of the calls and
    // their places.
    void touch(Point location) override { heard.push_back("touch " + where(location)); }
    void touchMoved(Point location) override { heard.push_back("touchMoved " + where(location)); }
    void touchEnded(Point location) override { heard.push_back("touchEnded " + where(location)); }

    std::vector<std::string> heard;

private:
    static std::string where(Point location)
    {
        // Rounds to whole numbers, so that small errors from converting points do not fail a
        // comparison.
        return std::to_string(std::lround(location.x)) + "," + std::to_string(std::lround(location.y));
    }
};

class InterfaceTest : public GameTest {
protected:
    /// What a new view on top hears of the touches.
    std::vector<std::string> heard(const std::function<void()>& touches)
    {
        // This pointer keeps the view alive after the scene has let go of it, so its notes can
        // still be read at the end.
        auto view = make<Listening>();
        EXPECT_TRUE(view->init(ObjectLayer::PLAY_AREA));
        GameScene::current()->addObjectLayer(view);
        touches();
        GameScene::current()->removeObjectLayer();
        stage.settle();
        return view->heard;
    }
};

TEST_F(InterfaceTest, ForwardsEachTouchToTheViewOnTopButNoCancelAndNothingThatBeganUnderABlock)
{
    stage.enterRoom();
    stage.settle();
    EXPECT_THAT(heard([&] { run("down 100 400\nmove 150 420\nup 160 430"); }),
                ElementsAre("touch 100,400", "touchMoved 150,420", "touchEnded 160,430"));
    EXPECT_THAT(heard([&] {
                    run("down 100 400\nmove 150 420");
                    // The cancel must not reach the view as a touchEnded.
                    stage.touch(TouchPhase::Cancelled, {150, 420});
                }),
                ElementsAre("touch 100,400", "touchMoved 150,420"));
    EXPECT_THAT(heard([&] {
                    // The block is over before the move and the lift, yet both are dropped,
                    // because their touch began under it.
                    blockInputAtLeast(0.5f);
                    run("down 100 400\nwait 0.6\nmove 150 420\nup 160 430");
                }),
                IsEmpty());
}

} // namespace
