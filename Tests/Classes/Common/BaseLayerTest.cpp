/*
 * Checks which layer or widget gets a touch, by tapping the running game's stage. Each test starts
 * in the settled room and lays probes over its scene; a probe records where the touches it claimed
 * ended. Z order decides who is asked first, and swallowing decides whether those below are asked
 * at all.
 */
#include "Classes/Common/BaseLayer.h"
#include "Classes/Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

namespace {

/// Notes the touches that it claimed.
class Probe final : public BaseLayer {
public:
    void onTouchEnded(const Touch& touch) override { ended.push_back(touch.location); }
    std::vector<Point> ended;
};

class BaseLayerTest : public GameTest {
protected:
    void SetUp() override
    {
        stage.enterRoom();
        stage.settle();
    }

    Ptr<Probe> addProbe(Rect box, bool swallows = true)
    {
        auto probe = make<Probe>();
        probe->init(Colors::CLEAR);
        probe->setPosition({box.x, box.y});
        probe->setContentSize({box.width, box.height});
        probe->setSwallowTouches(swallows);
        // Added to the scene's own layer, so a probe competes for touches with the room's widgets.
        currentSceneLayer()->addChild(probe, 500);
        return probe;
    }
};

TEST_F(BaseLayerTest, ClaimsTheTouchesThatBeginInsideItsBoxEdgesIncluded)
{
    // The box spans 100 to 300 across and 300 to 500 up. The first three points are two opposite
    // corners and the centre; the last two miss by one unit.
    const auto probe = addProbe({100, 300, 200, 200});
    for (const Point point : {Point{100, 300}, Point{300, 500}, Point{200, 400}, Point{99, 300}, Point{300, 501}})
        stage.tap(point);
    ASSERT_EQ(probe->ended.size(), 3u);
    // The second touch recorded is the one on the far corner, so the upper edges count as inside.
    EXPECT_EQ(probe->ended[1].x, 300);
}

TEST_F(BaseLayerTest, SwallowsUnlessToldNotTo)
{
    const auto below = addProbe({0, 0, 640, 1136});
    const auto above = addProbe({0, 0, 640, 1136}, false);
    // Both probes were added at 500, so this puts the second clearly on top.
    above->setLocalZOrder(501);
    stage.tap(Point{320, 600});
    EXPECT_EQ(above->ended.size(), 1u);
    EXPECT_EQ(below->ended.size(), 1u);
    above->setSwallowTouches(true);
    stage.tap(Point{320, 600});
    EXPECT_EQ(above->ended.size(), 2u);
    // Still one from the first tap: the upper probe has now kept the second to itself.
    EXPECT_EQ(below->ended.size(), 1u);

    // A plain layer over the whole window stops every tap, widgets included.
    effects();
    currentSceneLayer()->addChild(BaseLayer::create(), 600);
    stage.tap("footer/right");
    EXPECT_THAT(effects(), IsEmpty());
}

TEST_F(BaseLayerTest, ABoundWidgetRunsItsLatestCallbackOnceATapUnlessTheMemoPadSlidesIn)
{
    // The cast to a reference throws if the node is no widget, which fails the test here.
    auto& button = dynamic_cast<Widget&>(stage.node("footer/right"));
    int first = 0, second = 0;
    BaseLayer::setWidgetEvent(&button, [&] { ++first; });
    stage.tap("footer/right");
    EXPECT_EQ(first, 1);

    // Binding again replaces the first callback, whose count therefore stays at 1 to the end.
    BaseLayer::setWidgetEvent(&button, [&] { ++second; });
    GameManager::isTouch = true;
    stage.tap("footer/right");
    // The flag outlives the test, so it is put back before anything else is tapped.
    GameManager::isTouch = false;
    EXPECT_EQ(second, 0);

    const auto centre = button.getWorldBox().center();
    stage.touch(TouchPhase::Began, centre);
    // The touch begins on the button but ends 300 units above its centre, which must not count as
    // a tap.
    stage.touch(TouchPhase::Moved, {centre.x, centre.y + 300});
    stage.touch(TouchPhase::Ended, {centre.x, centre.y + 300});
    EXPECT_EQ(second, 0) << "slid off";
    stage.tap("footer/right");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

} // namespace
