/*
 * Drives the tutorial with taps, swipes and timed waits, and judges it by node opacities, by which
 * nodes can still be found and by the game scene's touch count. The fixture's tests share one
 * stage, on which the room must stand before the tutorial opens over it. The tests of pictures and
 * of the hint dialog build a fresh stage for each language instead. Many waits end inside a fade
 * or just after it, so a change to the fade times means working them out again.
 */
#include "Classes/Scenes/TutorialLayer.h"
#include "Classes/Common/FrameLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

class TutorialLayerTest : public GameTest {
protected:
    /// Opens the tutorial over a new game's room, as the end of the opening story does.
    void openOverANewGame()
    {
        // The room must be open and at rest first, or the checks on the bars and the memo pad
        // would meet the scene's own entrance.
        stage.open("GameScene");
        stage.wait(2);
        stage.settle();
        stage.open("TutorialLayer");
    }
    // This is the page's own opacity, without that of its parents: a page can read OPAQUE while
    // the layer above it stands at 204.
    int opacityOf(const std::string& page) const { return stage.node("TutorialLayer.csb/" + page).getOpacity(); }
    /// Leftwards from the right edge, as a finger pulls the memo pad in.
    void swipeFromTheEdge()
    {
        // The finger travels 70 units to the left at one height. Nothing is asserted here, so that
        // the same gesture can serve where it must fail and where it must work.
        stage.touch(TouchPhase::Began, {630, 500});
        stage.touch(TouchPhase::Moved, {560, 500});
        stage.touch(TouchPhase::Ended, {560, 500});
        stage.wait(0.5);
    }
};

TEST_F(TutorialLayerTest, OpeningItMarksTheOpeningSeenAndLeavingItLetsTheBarsAndTheMemoPadIn)
{
    openOverANewGame();
    EXPECT_TRUE(isComplete(OPENING_SEEN));
    EXPECT_FALSE(shows("header"));
    // The same swipe brings the pad in at the end of this test, which shows that the tutorial
    // holds it back here and not a badly made gesture.
    swipeFromTheEdge();
    EXPECT_EQ(stage.find("MemoLayer.csb"), nullptr);

    // "skip" takes a tap before it has faded in.
    stage.wait(0.3);
    EXPECT_EQ(opacityOf("skip"), TRANSPARENT);
    stage.tap("TutorialLayer.csb/skip");
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.6);
    EXPECT_EQ(stage.find("TutorialLayer.csb"), nullptr);
    EXPECT_TRUE(shows("header"));
    EXPECT_TRUE(shows("footer"));
    EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
    swipeFromTheEdge();
    EXPECT_NE(stage.find("MemoLayer.csb"), nullptr);
}

TEST_F(TutorialLayerTest, ATapTurnsOnlyAPageThatIsFullyShownAndIsNotCounted)
{
    stage.enterRoom();
    // Read before the tutorial opens, so that the comparison at the end covers each tap made on
    // its pages.
    const int touches = GameScene::current()->touchCount;
    stage.open("TutorialLayer");
    // The first page is still fading in after half a second, so this tap must be dropped. Had it
    // turned the page, "tap" would not be opaque 1.6 seconds later.
    stage.wait(0.5);
    stage.tap("touch");
    stage.wait(1.6);
    EXPECT_EQ(opacityOf("tap"), OPAQUE);
    // The room behind is dimmed.
    EXPECT_EQ(stage.node("TutorialLayer.csb").getParent()->getOpacity(), 204);

    stage.tap("touch");
    stage.wait(0.5);
    // This tap lands on the page while it fades out. If it counted as a second turn, "press_hold"
    // would be passed over and could not be opaque below.
    stage.tap("TutorialLayer.csb/tap");
    // Half a second passes between one page's fade and the next one's.
    stage.wait(0.9);
    // The page was turned 1.4 seconds ago: the old one has gone and the new one has not begun. At
    // 2.5 seconds the new one is fully in.
    EXPECT_EQ(opacityOf("tap"), TRANSPARENT);
    EXPECT_EQ(opacityOf("press_hold"), TRANSPARENT);
    stage.wait(1.1);
    EXPECT_EQ(opacityOf("tap"), TRANSPARENT);
    EXPECT_EQ(opacityOf("press_hold"), OPAQUE);
    EXPECT_EQ(opacityOf("swipe"), TRANSPARENT);

    for (const auto* page : {"press_hold", "swipe", "music", "memo"}) {
        SCOPED_TRACE(page);
        stage.tap("touch");
        // Long enough for one page to go and the next to come in fully, so that the next round's
        // tap is accepted.
        stage.wait(2.6);
        EXPECT_EQ(opacityOf(page), TRANSPARENT);
    }
    EXPECT_EQ(opacityOf("hint"), OPAQUE);
    // "hint" is the last page, so this tap takes the layer away in place of turning.
    stage.tap("touch");
    stage.wait(1.6);
    EXPECT_EQ(stage.find("TutorialLayer.csb"), nullptr);
    EXPECT_EQ(GameScene::current()->touchCount, touches);
}

} // namespace

namespace {

TEST(TutorialPages, ShowEachPageInTheDevicesLanguage)
{
    using enum Engine::Language;
    // The order matters: each name is matched by its index with the picture lists below.
    const std::vector<std::string> pages{"tap", "press_hold", "swipe", "music", "memo", "hint"};
    const std::map<Engine::Language, std::vector<std::string>> pictures{
        {Japanese,
         {"TutorialLayer-tap.png", "TutorialLayer-press_hold.png", "TutorialLayer-swipe.png", "TutorialLayer-music.png",
          "TutorialLayer-memo.png", "TutorialLayer-hint.png"}},
        {Korean,
         {"tutorial_kor_1.png", "tutorial_kor_2.png", "tutorial_kor_3.png", "tutorial_kor_4.png", "tutorial_kor_5.png",
          "tutorial_kor_6.png"}},
        // The English pictures come to the pages out of the order of their numbers.
        {English,
         {"tutorial_1-1.png", "tutorial_3-1.png", "tutorial_2-1.png", "tutorial_5-1.png", "tutorial_6-1.png",
          "tutorial_4-1.png"}}};
    for (const auto& [language, expected] : pictures) {
        SCOPED_TRACE(static_cast<int>(language));
        // The language is an option given when a stage is made, so each round needs its own.
        Stage stage({.language = language});
        stage.open("TutorialLayer");
        for (size_t page = 0; page < pages.size(); ++page)
            EXPECT_EQ(dynamic_cast<ImageView&>(stage.node("TutorialLayer.csb/" + pages[page])).getTextureFile(),
                      expected[page]);
    }
}

TEST(TutorialPages, TheHintDialogSaysNothingInAnyLanguageAndItsOkTakesTheTutorialAway)
{
    for (const auto language : {Engine::Language::Japanese, Engine::Language::English, Engine::Language::Korean}) {
        SCOPED_TRACE(static_cast<int>(language));
        Stage stage({.language = language});
        stage.enterRoom();
        stage.open("TutorialLayer");
        // The dialog is asked for directly on the layer, which is the parent of the node loaded
        // from the layout.
        dynamic_cast<TutorialLayer&>(*stage.node("TutorialLayer.csb").getParent()).showFrameLayer();
        stage.wait(1.1);
        EXPECT_EQ(dynamic_cast<Text&>(stage.node("frame/text")).getString(), "");
        EXPECT_EQ(dynamic_cast<Button&>(stage.node("frame/Yes")).getTitleText(), "OK");
        EXPECT_FALSE(stage.node("frame/No").isVisible());
        EXPECT_EQ(dynamic_cast<ImageView&>(stage.node("frame/image")).getTextureFile(), FrameLayer::fileName::HINT);
        for (const auto* picture : {"hint", "restart", "item", "movie", "bonus"})
            EXPECT_FALSE(stage.node(std::string("frame/") + picture).isVisibleWithAncestors()) << picture;

        stage.tap("frame/Yes");
        // The tutorial outlives the tap by more than 1 second and is gone by 1.2, which brackets
        // the moment of its removal.
        stage.wait(1);
        EXPECT_NE(stage.find("TutorialLayer.csb"), nullptr);
        stage.wait(0.2);
        EXPECT_EQ(stage.find("TutorialLayer.csb"), nullptr);
    }
}

} // namespace
