/*
 * Checks who hears a touch, and in which order. Plain listeners and widgets keep separate logs:
 * heard() returns what the listeners noted since it was last read, while pressed collects the
 * widgets' phases until a test clears it. Tests lay out overlapping nodes, send touches through
 * the stage and compare both logs, since a widget can take a touch away from the listeners beneath
 * it.
 */
#include "Engine/Widgets/Widget.h"
#include "Tests/Support/EngineTest.h"

namespace {

constexpr Rect WHOLE{0, 0, 640, 1136};
constexpr Point MIDDLE{320, 568};

class TouchRulesTest : public EngineTest {
protected:
    /// A widget that notes what it hears as "name phase", as the listeners do.
    Widget* button(const std::string& name, Rect box, Node* parent = nullptr)
    {
        auto* widget = add<Widget>(box, parent);
        widget->setName(name);
        widget->setTouchEnabled(true);
        widget->setTouchCallback([this, name](TouchPhase phase) {
            // Indexed by the phase's numeric value, so the order must follow that of TouchPhase.
            static const char* const PHASES[] = {"began", "moved", "ended", "cancelled"};
            pressed.push_back(name + " " + PHASES[static_cast<int>(phase)]);
        });
        return widget;
    }

    // Covers the whole screen unless told otherwise, so that the order of the nodes and not their
    // place decides who hears.
    Node* named(const std::string& name, Rect box = WHOLE)
    {
        auto* node = add(box);
        node->setName(name);
        return node;
    }

    void tap(Point location) { stage.tap(location); }

    std::vector<std::string> pressed;
};

TEST_F(TouchRulesTest, ListenersAreAskedByGlobalOrderThenFrontMostFirstAndAClaimOutlastsABlock)
{
    auto* raised = named("raised");
    // Added first, this node would be asked last; the global order of 5 puts it ahead of the
    // others, which have none set.
    raised->setGlobalZOrder(5);
    listen(*raised);
    listen(*named("back"));
    // Claims the touch for itself, so "back", which lies behind it, appears in no list below.
    listen(*named("middle"), true);
    listen(*named("front"));

    stage.touch(TouchPhase::Began, MIDDLE);
    EXPECT_THAT(heard(), ElementsAre("raised began", "front began", "middle began"));

    // A block that goes up while the finger rests takes nothing of that touch, but all of the next.
    auto* block = named("block");
    // Lies ahead of "raised" with its 5 and swallows, so the next tap reaches nobody else.
    block->setGlobalZOrder(1000);
    listen(*block, true);
    stage.touch(TouchPhase::Moved, {300, 500});
    stage.touch(TouchPhase::Ended, {300, 500});
    EXPECT_THAT(
        heard(),
        ElementsAre("raised moved", "front moved", "middle moved", "raised ended", "front ended", "middle ended"));
    tap(MIDDLE);
    EXPECT_THAT(heard(), ElementsAre("block began", "block ended"));
}

TEST_F(TouchRulesTest, AHiddenNodeHearsButAWidgetOnlyWhileTouchableAndShownWhateverItsOpacity)
{
    // The last field is the expected result. The second case is fully transparent and still
    // pressed; the last one is hidden just through its parent.
    const struct {
        bool touchable, visible, parentVisible;
        std::uint8_t opacity;
        bool pressed;
    } cases[] = {
        {true, true, true, 255, true},   {true, true, true, 0, true},     {false, true, true, 255, false},
        {true, false, true, 255, false}, {true, true, false, 255, false},
    };
    auto* hidden = named("hidden");
    hidden->setVisible(false);
    // Asked ahead of the button, so it hears the tap in each case, whether the button takes it or
    // not.
    hidden->setGlobalZOrder(1);
    listen(*hidden);
    for (const auto& widget : cases) {
        SCOPED_TRACE(testing::Message() << widget.touchable << widget.visible << widget.parentVisible
                                        << int(widget.opacity));
        auto* parent = add(WHOLE);
        // The local variable hides the method of the same name, hence this->.
        auto* button = this->button("button", {100, 100, 200, 200}, parent);
        button->setTouchEnabled(widget.touchable);
        button->setVisible(widget.visible);
        button->setOpacity(widget.opacity);
        parent->setVisible(widget.parentVisible);
        // The parent is transparent in each case, which must not keep the button from being
        // pressed either.
        parent->setOpacity(0);

        tap({150, 150});
        const std::vector<std::string> tapped{"button began", "button ended"};
        EXPECT_EQ(pressed, widget.pressed ? tapped : std::vector<std::string>());
        EXPECT_THAT(heard(), ElementsAre("hidden began", "hidden ended"));
        pressed.clear();
        // Takes the button along; left in place, it would lie under the next case's tap.
        parent->removeFromParent();
    }
}

TEST_F(TouchRulesTest, AWidgetSwallowsItsTapAndLiftingOffItCancels)
{
    listen(*named("under"));
    auto* drawer = button("drawer", WHOLE);
    // The child lies in front of its parent, so the handle takes the tap and neither the drawer
    // nor the listener under both hears it.
    button("handle", {100, 100, 100, 100}, drawer);

    tap({150, 150});
    EXPECT_THAT(pressed, ElementsAre("handle began", "handle ended"));
    EXPECT_THAT(heard(), IsEmpty());
    pressed.clear();

    stage.touch(TouchPhase::Began, {150, 150});
    stage.touch(TouchPhase::Moved, {400, 400});
    // The handle reaches from 100 to 200 both ways, so at 400 the finger is off it and the press
    // ends as cancelled.
    stage.touch(TouchPhase::Ended, {400, 400});
    EXPECT_THAT(pressed, ElementsAre("handle began", "handle moved", "handle cancelled"));
}

TEST_F(TouchRulesTest, EveryFingerIsHeardButOnlyOneWidgetIsPressedAtATime)
{
    auto* all = named("all");
    // Puts the listener ahead of both buttons, which would otherwise swallow the touches.
    all->setGlobalZOrder(1);
    listen(*all);
    button("left", {0, 0, 320, 1136});
    button("right", {320, 0, 320, 1136});

    stage.touch(TouchPhase::Began, {100, 100}, 1);
    // "right" is free, but the first finger still holds "left", so this touch presses nothing.
    stage.touch(TouchPhase::Began, {500, 100}, 2);
    stage.touch(TouchPhase::Ended, {500, 100}, 2);
    stage.touch(TouchPhase::Ended, {100, 100}, 1);
    EXPECT_THAT(heard(), ElementsAre("all began 1", "all began 2", "all ended 2", "all ended 1"));
    EXPECT_THAT(pressed, ElementsAre("left began", "left ended"));

    // Once the first is up, another may be pressed.
    tap({500, 100});
    EXPECT_THAT(pressed, ElementsAre("left began", "left ended", "right began", "right ended"));
}

TEST_F(TouchRulesTest, NoTouchIsTakenDuringASceneFadeWhileBothScenesRun)
{
    listen(*named("old"));
    int oldFrames = 0, newFrames = 0;
    scene->schedule("count", [&](float) { ++oldFrames; });
    auto next = make<Engine::Scene>();
    next->schedule("count", [&](float) { ++newFrames; });
    // Belongs to the next scene before that scene runs, so it is there to be hit throughout the
    // fade.
    auto* fresh = add(WHOLE, next.get());
    fresh->setName("new");
    listen(*fresh);

    Director::get().fadeToScene(next, 1, Colors::WHITE);
    for (int frame = 0; frame < 25; ++frame)
        tap(MIDDLE);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_GT(oldFrames, 0);
    // 25 taps must have taken 50 frames or more of the new scene, which shows that it ran while
    // its touches were refused.
    EXPECT_GE(newFrames, 50);

    // Carries the stage past the end of the one-second fade, after which touches count again.
    stage.wait(0.2);
    tap(MIDDLE);
    EXPECT_THAT(heard(), ElementsAre("new began", "new ended"));
}

} // namespace
