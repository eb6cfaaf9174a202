/*
 * Checks the memo pad: its layout, undo, eraser, bin and typing, and the swipe that brings it in.
 * The fixture opens the pad in its constructor, so its tests start with an empty sheet. Strokes
 * are checked by the tags of their pieces or by the colour of pixels in a captured frame. The last
 * test needs a closed pad and therefore builds its own stage.
 */
#include "Engine/Rendering/Image.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/GameTest.h"

namespace {

class MemoLayerTest : public GameTest {
protected:
    MemoLayerTest()
    {
        stage.enterRoom();
        // The swipe starts right of 600, since one from further left does not open the pad.
        run("down 630 600\nmove 580 600\nmove 500 600\nup 500 600\nsettle");
    }
    /// The tags of the strokes' pieces on the paper.
    std::vector<int> paper() const
    {
        // Pieces of one stroke share a tag, so the list shows both how many strokes there are and
        // how many pieces each has.
        std::vector<int> tags;
        for (const auto& piece : stage.node("MemoLayer.csb/back/strokes").getChildren())
            tags.push_back(piece->getTag());
        return tags;
    }
    std::string note() const { return dynamic_cast<Text&>(stage.node("MemoLayer.csb/label")).getString(); }
};

// However long the note, its lines lie on bare paper: below the rings and between the paper's edges.
TEST_F(MemoLayerTest, TheNoteLiesClearOfThePadsArt)
{
    const Rect note = stage.node("MemoLayer.csb/label").getWorldBox();
    for (const auto& part : stage.node("MemoLayer.csb").getChildren()) {
        const Rect art = part->getWorldBox();
        if (part->getName() == "binding") {
            // Here y grows upwards and a box's y is its lower edge, so the rings must begin at or
            // above the top of the note.
            EXPECT_GE(art.y, note.y + note.height) << "the rings end above the first line";
        } else if (part->getName() == "rim") {
            EXPECT_TRUE(art.x + art.width <= note.x || art.x >= note.x + note.width) << "an edge at x " << art.x;
        }
    }
}

TEST_F(MemoLayerTest, UndoTakesOneWholeStrokeAndNothingFromAnEmptyPad)
{
    // An untagged child that belongs to no stroke; undo must leave it alone.
    stage.node("MemoLayer.csb/back/strokes").addChild(make<Node>());
    press("obj/back");
    EXPECT_THAT(paper(), ElementsAre(Node::NO_TAG));

    // The tap leaves one piece with tag 0 and the drag two pieces with tag 1. Undo then takes both
    // pieces of the drag at once.
    run("tap 100 500\ndown 200 500\nmove 210 500\nmove 220 510\nmove 230 520\nup 230 520");
    EXPECT_THAT(paper(), ElementsAre(Node::NO_TAG, 0, 1, 1));
    press("obj/back");
    EXPECT_THAT(paper(), ElementsAre(Node::NO_TAG, 0));
}

TEST_F(MemoLayerTest, KeepsNoteAndDrawingWhileClosedUntilTheyAreCleared)
{
    stage.tap(Point{100, 500});
    press("obj/label");
    stage.type("月 moon 달");
    stage.wait(0.2);
    press("obj/close");
    press("itemList/menu");
    press("MenuLayer.csb/memo");
    ASSERT_TRUE(shows("MemoLayer.csb"));
    EXPECT_EQ(note(), "月 moon 달");
    EXPECT_THAT(paper(), ElementsAre(0));

    press("obj/trash");
    EXPECT_EQ(note(), "");
    EXPECT_THAT(paper(), IsEmpty());
}

TEST_F(MemoLayerTest, TheEraserWipesOutThePensLineAndTheBinEmptiesOnceASecond)
{
    // Draws a level line from x 100 to 300, which crosses the point at x 200 that is measured
    // below.
    const auto stroke = [&](int y) {
        run("down 100 " + std::to_string(y) + "\nmove 200 " + std::to_string(y) + "\nmove 300 " + std::to_string(y)
            + "\nup 300 " + std::to_string(y));
    };
    // How light the paper is at a point of the window, 0 to 255.
    const auto lightAt = [&](int x, int y) {
        const Engine::Image frame = stage.host().window().capture();
        // Window points count from the bottom and image rows from the top. In a frame of 640 by
        // 1136, the point 200, 500 is column 200 of row 1136 - 1 - 500 = 635.
        const int row = frame.height - 1 - y * frame.height / 1136, column = x * frame.width / 640;
        // Each pixel takes four bytes, and the second one serves as its lightness.
        return frame.pixels.at(static_cast<std::size_t>(row * frame.width + column) * 4 + 1);
    };
    stroke(500);
    EXPECT_LT(lightAt(200, 500), 128);
    press("obj/white");
    stroke(500);
    EXPECT_GT(lightAt(200, 500), 128);
    press("obj/black");
    stroke(400);
    EXPECT_LT(lightAt(200, 400), 128);

    effects();
    stage.tap("obj/trash");
    EXPECT_THAT(effects(), ElementsAre(Sound::TRASH));
    // The new dot gets tag 0 again, as the bin has emptied the paper. The bin's next tap comes too
    // early and leaves it there; the one after a further 0.6 seconds works.
    run("tap 100 500\nwait 0.5");
    stage.tap("obj/trash");
    EXPECT_THAT(paper(), ElementsAre(0));
    stage.wait(0.6);
    stage.tap("obj/trash");
    EXPECT_THAT(paper(), IsEmpty());
}

TEST_F(MemoLayerTest, TheTapThatEndsTheTypingLeavesNoDot)
{
    // Typing is ended twice, first by its own button and then by a tap on the paper; neither may
    // draw.
    press("obj/label");
    press("MemoLayer.csb/close");
    stage.wait(0.2);
    press("obj/label");
    stage.tap(Point{100, 500});
    EXPECT_FALSE(shows("MemoLayer.csb/close"));
    EXPECT_THAT(paper(), IsEmpty());
}

// The finger that pulls the pad in is lifted over whatever lies there by then; the room's buttons ignore it.
TEST(MemoPad, SlidesInAndOutWithTheSoundOfPaperAndASwipeLiftedOverTheArrowTurnsNothing)
{
    Stage stage;
    stage.enterRoom();
    stage.settle();
    stage.host().effects.clear();
    // Lifted at y 100, over the arrow. If the room took the lift as a tap, the front view checked
    // below would be gone.
    std::istringstream swipe("down 612 100\nmove 590 100\nmove 560 100\nup 560 100\nsettle");
    std::ostringstream unused;
    runScript(stage, swipe, unused);
    EXPECT_TRUE(stage.node("MemoLayer.csb").isVisibleWithAncestors());
    EXPECT_TRUE(stage.node("HomeLayer.csb/front").isVisible());
    // Stops the test here if there is no sound, since the next line reads the first entry.
    ASSERT_EQ(stage.host().effects.size(), 1);
    EXPECT_EQ(stage.host().effects[0].file, Sound::PAPER);
    stage.tap("obj/close");
    stage.settle();
    EXPECT_FALSE(stage.node("MemoLayer.csb").isVisibleWithAncestors());
    // Counts both sounds, one for sliding in and one for sliding out.
    EXPECT_EQ(stage.host().effects.size(), 2);
}

} // namespace
