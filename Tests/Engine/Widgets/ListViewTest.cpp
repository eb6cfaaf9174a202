/*
 * Drives a scrolling list with simulated fingers and checks when a touch counts as a tap, when it
 * scrolls, and how the list returns to its range. The fixture builds the rows, and each row's
 * callback notes its number and the touch phase in one shared record that the tests compare. A
 * separate test reads a loading bar's share from the rectangle that its draw list cuts to.
 */
#include "Engine/Widgets/ListView.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Tests/Support/GameTest.h"

namespace {

using Engine::ListView, Engine::LoadingBar;

/// Six rows of 80 in a box of 300 × 200 whose lower left corner stands at (100, 300): the rows reach 280 below it.
class ListViewTest : public testing::Test {
protected:
    static constexpr int ROWS = 6;
    static constexpr float ROW_HEIGHT = 80;

    void SetUp() override
    {
        list->setAnchorPoint({0, 0});
        list->setPosition({100, 300});
        list->setContentSize({300, 200});
        for (int i = 0; i < ROWS; ++i) {
            auto row = make<Engine::Button>();
            row->setContentSize({300, ROW_HEIGHT});
            row->setAnchorPoint({0, 0});
            // Rows are stacked downwards from the box's top at 200: row 0 has its lower edge at
            // 120, row 5 at -280.
            row->setPosition({0, 200 - ROW_HEIGHT * static_cast<float>(i + 1)});
            row->setTouchCallback([this, i](TouchPhase phase) { heard.emplace_back(i, phase); });
            list->addChild(row);
        }
        scene->addChild(list);
        Director::get().replaceScene(scene);
        stage.step();
    }

    /// A finger that goes down, moves in steps of 10 points per frame, and lifts.
    void drag(Point from, float distance)
    {
        stage.touch(TouchPhase::Began, from);
        const float step = distance > 0 ? 10 : -10;
        Point at = from;
        // A distance of 60 makes six moves. One that is no multiple of 10 goes on to the next full
        // step, so 65 moves the finger 70 points.
        for (float moved = 0; std::abs(moved) < std::abs(distance); moved += step)
            stage.touch(TouchPhase::Moved, at = at + Point{0, step});
        stage.touch(TouchPhase::Ended, at);
    }

    /// The centre of a row, in the window, wherever the list stands.
    Point rowCentre(int i) const { return list->getChildren().at(i)->getWorldBox().center(); }

    Stage stage;
    Ptr<Engine::Scene> scene = make<Engine::Scene>();
    Ptr<ListView> list = make<ListView>();
    std::vector<std::pair<int, TouchPhase>> heard;
};

TEST_F(ListViewTest, ATapReachesItsRowButADragScrollsInsteadAndTapsNothing)
{
    // Six rows of 80 make 480, less the 200 that the box shows.
    EXPECT_FLOAT_EQ(list->getScrollRange(), 280);
    stage.tap(rowCentre(1));
    EXPECT_THAT(heard, ElementsAre(std::pair{1, TouchPhase::Began}, std::pair{1, TouchPhase::Ended}));

    heard.clear();
    const Point start = rowCentre(1);
    drag(start, 60);
    // The row had already heard the finger go down, so when the drag takes over it must be told
    // that the touch is cancelled, and not that it ended.
    EXPECT_THAT(heard, Contains(std::pair{1, TouchPhase::Cancelled}));
    EXPECT_THAT(heard, Not(Contains(std::pair{1, TouchPhase::Ended})));
    EXPECT_GT(list->getScrollOffset(), 45);
    EXPECT_GT(list->getScrollBarOpacity(), 0);

    // A little way with no glide is still a tap.
    stage.wait(3);
    heard.clear();
    stage.touch(TouchPhase::Began, {250, 400});
    stage.touch(TouchPhase::Moved, {250, 406});
    stage.touch(TouchPhase::Ended, {250, 400});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().second, TouchPhase::Ended);
    // The bar had faded during the wait, so zero here shows that the small movement did not start
    // a scroll.
    EXPECT_EQ(list->getScrollBarOpacity(), 0);
}

TEST_F(ListViewTest, RowsPulledBeyondEitherEndOrFlungPastItComeBackWithinTheRange)
{
    // The list stands at its top, so pulling down takes the offset below zero, and it must spring
    // back once the finger lifts.
    drag(rowCentre(0), -120);
    EXPECT_LT(list->getScrollOffset(), -30);
    stage.wait(1);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);

    // Four drags of 170 make 680 points, well past the range of 280, and each ends at y = 490,
    // still inside the box.
    for (int i = 0; i < 4; ++i)
        drag({250, 320}, 170);
    stage.wait(2);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 280);
    // Scrolled by 280, the last row's lower edge rises from -280 to 0 in the list, so it rests on
    // the box's lower edge at 300.
    EXPECT_FLOAT_EQ(rowCentre(5).y, 300 + ROW_HEIGHT / 2);
}

TEST_F(ListViewTest, ARowTakesNoTapWhereItLiesBeyondTheBox)
{
    // Row 3 starts half below the box; so does a row scrolled above it.
    stage.tap(Point{250, 305});
    // The row with index 2 spans y = 260 to 340 and the box starts at 300, so this point is on the
    // row but outside the box.
    stage.tap(Point{250, 285});
    // Moves that same row up to y = 500 to 580, just above the box's top at 500.
    list->scrollTo(240);
    stage.tap(Point{250, 505});
    EXPECT_THAT(heard, ElementsAre(std::pair{2, TouchPhase::Began}, std::pair{2, TouchPhase::Ended}));
}

TEST_F(ListViewTest, RowsThatFitDoNotScrollAndShowNoBar)
{
    // Removing index 2 each time moves the next row into its place. Two rows remain, 160 high in a
    // box of 200, and the range must be 0, not -40.
    for (int i = 2; i < ROWS; ++i)
        list->getChildren().at(2)->removeFromParent();
    stage.step();
    EXPECT_EQ(list->getScrollRange(), 0);
    drag({250, 400}, 80);
    stage.wait(1);
    EXPECT_EQ(list->getScrollOffset(), 0);
    EXPECT_EQ(list->getScrollBarOpacity(), 0);
}

/// The rectangle that a drawing list cuts its next pictures to.
Engine::Rect firstCut(const Engine::DrawList& list)
{
    // Finds the first batch that raises the stencil and builds the rectangle from two opposite
    // corners, its first and third vertices. Sorting the coordinates makes it indifferent to which
    // corner comes first. An empty rectangle means that nothing is cut.
    for (const auto& batch : list.batches()) {
        if (batch.effect == Engine::DrawList::Effect::RaiseStencil) {
            const auto& v = list.vertices();
            const auto [xs, ys] = std::pair{std::minmax({v[batch.first].position.x, v[batch.first + 2].position.x}),
                                            std::minmax({v[batch.first].position.y, v[batch.first + 2].position.y})};
            return {xs.first, ys.first, xs.second - xs.first, ys.second - ys.first};
        }
    }
    return {};
}

TEST(LoadingBarTest, ShowsItsShareFromTheLeftEdge)
{
    Stage stage;
    const auto bar = make<LoadingBar>();
    bar->loadTexture("white.jpg");
    bar->setFixedSize({200, 20});
    bar->setAnchorPoint({0, 0});
    bar->setPosition({10, 50});
    Engine::DrawList list;
    const auto drawn = [&](float percent) {
        bar->setPercent(percent);
        list.clear();
        bar->drawTree(list);
        return firstCut(list);
    };
    EXPECT_EQ(drawn(25), (Engine::Rect{10, 50, 50, 20}));
    // Both ends give no cut, so the vertices tell them apart: none for an empty bar, six, or two
    // triangles, for a full one.
    EXPECT_EQ(drawn(-5), Engine::Rect{});
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_EQ(drawn(140), Engine::Rect{});
    EXPECT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(list.vertices().size(), 6);
}

} // namespace
