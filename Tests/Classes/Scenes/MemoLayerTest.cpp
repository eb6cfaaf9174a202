#include "Tests/Support/GameTest.h"

namespace {

class MemoLayerTest : public GameTest {
protected:
    MemoLayerTest()
    {
        stage.enterRoom();
        run("down 630 600\nmove 580 600\nmove 500 600\nup 500 600\nsettle");
    }
    /// The tags of the strokes' pieces on the paper.
    std::vector<int> paper() const
    {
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
            EXPECT_GE(art.y, note.y + note.height) << "the rings end above the first line";
        } else if (part->getName() == "rim") {
            EXPECT_TRUE(art.x + art.width <= note.x || art.x >= note.x + note.width) << "an edge at x " << art.x;
        }
    }
}

TEST_F(MemoLayerTest, UndoTakesOneWholeStrokeAndNothingFromAnEmptyPad)
{
    stage.node("MemoLayer.csb/back/strokes").addChild(make<Node>());
    press("obj/back");
    EXPECT_THAT(paper(), ElementsAre(Node::NO_TAG));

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

TEST_F(MemoLayerTest, TheTapThatEndsTheTypingLeavesNoDot)
{
    press("obj/label");
    press("MemoLayer.csb/close");
    stage.wait(0.2);
    press("obj/label");
    stage.tap(Point{100, 500});
    EXPECT_FALSE(shows("MemoLayer.csb/close"));
    EXPECT_THAT(paper(), IsEmpty());
}

} // namespace
