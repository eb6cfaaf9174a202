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
    stage.wait(4.9);
    EXPECT_EQ(stage.views().size(), 2u);
    stage.wait(0.2);
    EXPECT_THAT(stage.views(), ElementsAre("HomeLayer"));
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(3);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_EQ(stage.host().music, Sound::BGM_GAME);
    EXPECT_EQ(tutorials(), 1);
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
