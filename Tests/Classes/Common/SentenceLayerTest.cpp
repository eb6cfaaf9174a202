#include "Classes/Common/SentenceLayer.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Objects/ObjectLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/TutorialLayer.h"
#include "Tests/Support/GameTest.h"

namespace {

/// A story told in a view of its own over the room, as the opening tells it: with the bars hidden.
class SentenceLayerTest : public GameTest {
protected:
    void tell(const std::string& text)
    {
        stage.enterRoom();
        GameScene::current()->hiddenButtons();
        const auto view = ObjectLayer::create(ObjectLayer::PLAY_AREA);
        const auto window = SentenceLayer::createWithText(text, "", "*");
        view->addChild(window);
        GameScene::current()->addObjectLayer(view);
    }
    /// On the line of the text, below the play area, where the hidden bars claim nothing.
    void tapWindow() { stage.tap(Point{320, 100}); }
    /// The pages lie in the last child of the window.
    Text& label(size_t page, size_t sentence, size_t character) const
    {
        auto* container = stage.node("next").getParent()->getChildren().back().get();
        auto& pageLayer = dynamic_cast<PageLayer&>(*container->getChildren().at(page));
        return *pageLayer.getLabel().at(sentence).at(character);
    }
    /// The opacities of the next mark, frame by frame, over that time.
    std::vector<int> markOver(double seconds)
    {
        std::vector<int> seen;
        const auto frames = static_cast<int>(std::ceil(seconds / Stage::FRAME));
        for (int frame = 0; frame < frames; ++frame) {
            stage.step();
            seen.push_back(stage.node(SentenceLayer::NEXT_MARK).getOpacity());
        }
        return seen;
    }
    /// How often the mark came up in full after being gone.
    static int blinks(const std::vector<int>& opacities)
    {
        int count = 0;
        bool gone = true;
        for (const int opacity : opacities) {
            if (gone && opacity == OPAQUE)
                ++count;
            if (opacity == OPAQUE || opacity == TRANSPARENT)
                gone = opacity == TRANSPARENT;
        }
        return count;
    }
    int tutorials() const
    {
        return static_cast<int>(std::ranges::count_if(currentSceneLayer()->getChildren(), [](const Ptr<Node>& child) {
            return dynamic_cast<const TutorialLayer*>(child.get()) != nullptr;
        }));
    }
};

TEST_F(SentenceLayerTest, EachTapOnAFinishedPageTurnsItAndTheLastOneFadesIntoTheTutorial)
{
    tell("あ。*い。*う。*え。*お。");
    for (size_t page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        stage.wait(1);
        tapWindow();
        EXPECT_TRUE(stage.isBlocked());
        // A tap while the page slides away is lost, and does not hurry the next one.
        stage.wait(0.2);
        tapWindow();
        stage.wait(0.2);
        EXPECT_EQ(label(page + 1, 0, 0).getOpacity(), TRANSPARENT);
        stage.wait(0.3);
        EXPECT_EQ(label(page, 0, 0).getOpacity(), TRANSPARENT);
        EXPECT_EQ(label(page + 1, 0, 0).getOpacity(), OPAQUE);
    }
    stage.wait(1);
    EXPECT_EQ(stage.views().size(), 2u);
    tapWindow();
    const float volume = stage.host().musicVolume;
    ASSERT_FALSE(stage.host().music.empty());
    // The music fades from 1 s to 7 s after the tap.
    stage.wait(1.5);
    EXPECT_LT(stage.host().musicVolume, volume);
    stage.wait(2.5);
    EXPECT_FALSE(stage.host().music.empty());
    EXPECT_GT(stage.host().musicVolume, 0);
    stage.wait(0.9);
    EXPECT_EQ(stage.views().size(), 2u);
    stage.wait(0.2);
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer"));
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(3);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_EQ(stage.host().music, Sound::BGM_GAME);
    EXPECT_EQ(tutorials(), 1);
}

TEST_F(SentenceLayerTest, TheBandLiesBelowTheViewAndLetsItsBackgroundShowThrough)
{
    tell("あ。");
    const auto& band = *stage.node(SentenceLayer::NEXT_MARK).getParent();
    EXPECT_EQ(band.getBoundingBox().y + band.getBoundingBox().height, 0) << "its top on the view's bottom edge";
    EXPECT_EQ(band.getContentSize().width, 640);
    EXPECT_EQ(band.getOpacity(), 191);
}

// The mark that asks for a tap is no button: it is there only while it blinks, which a tap ends.
TEST_F(SentenceLayerTest, TheNextMarkShowsOnlyByBlinkingWhileTheWindowWaitsForATap)
{
    tell("あい。*う。");
    const auto& mark = dynamic_cast<const Button&>(stage.node(SentenceLayer::NEXT_MARK));
    EXPECT_TRUE(mark.isVisibleWithAncestors());
    EXPECT_FALSE(mark.isTouchEnabled());
    EXPECT_EQ(mark.getTitleText(), "▽");

    // The first page types from 0.2 s, one character a tick, and waits from 0.4 s.
    EXPECT_THAT(markOver(0.38), testing::Each(TRANSPARENT));
    EXPECT_EQ(blinks(markOver(1.6)), 4) << "a fade in and out of 0.2 s each, over and over";

    tapWindow();
    EXPECT_EQ(mark.getOpacity(), TRANSPARENT);
    EXPECT_THAT(markOver(0.55), testing::Each(TRANSPARENT)) << "while the page slides away and the next one types";
    EXPECT_GE(blinks(markOver(0.5)), 1);
}

TEST_F(SentenceLayerTest, APageFadesAwayFromItsLastCharacterBackToItsFirst)
{
    tell("あいうえおかきくけこ。*さ。");
    stage.wait(2);
    tapWindow();
    stage.wait(0.2);
    EXPECT_LT(label(0, 0, 10).getOpacity(), OPAQUE);
    EXPECT_EQ(label(0, 0, 0).getOpacity(), OPAQUE);
    stage.wait(0.55);
    EXPECT_EQ(label(0, 0, 0).getOpacity(), TRANSPARENT);
}

TEST_F(SentenceLayerTest, ATapWhileASentenceIsTypedShowsItAndTheNextTapTypesOnATickLater)
{
    tell("あいう。\nかきく。");
    stage.wait(0.35);
    EXPECT_EQ(label(0, 0, 2).getOpacity(), TRANSPARENT);
    tapWindow();
    stage.wait(0.5);
    EXPECT_EQ(label(0, 0, 2).getOpacity(), OPAQUE);
    stage.wait(1);
    EXPECT_EQ(label(0, 1, 0).getOpacity(), TRANSPARENT);
    tapWindow();
    stage.wait(0.05);
    EXPECT_EQ(label(0, 1, 0).getOpacity(), TRANSPARENT);
    stage.wait(0.1);
    EXPECT_EQ(label(0, 1, 0).getOpacity(), OPAQUE);
    EXPECT_EQ(label(0, 1, 1).getOpacity(), TRANSPARENT);
}

TEST_F(SentenceLayerTest, ATapWhileTheLastSentenceIsTypedEndsTheStoryOnce)
{
    tell("あいうえおかきくけこ。");
    stage.wait(0.5);
    EXPECT_EQ(label(0, 0, 9).getOpacity(), TRANSPARENT);
    tapWindow();
    stage.wait(1);
    EXPECT_EQ(label(0, 0, 9).getOpacity(), OPAQUE);
    tapWindow();
    stage.wait(7.5);
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer"));
    EXPECT_EQ(tutorials(), 1);
}

TEST_F(SentenceLayerTest, APageWithoutItsPictureNameOrTextStillTurns)
{
    tell("あ。**い。");
    stage.wait(1);
    tapWindow();
    stage.wait(1.5);
    tapWindow();
    stage.wait(1.5);
    EXPECT_EQ(label(2, 0, 0).getOpacity(), OPAQUE);
}

} // namespace
