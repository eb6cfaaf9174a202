#include "Classes/Manager/DataManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Tests/Support/GameTest.h"

namespace {

class TitleSceneTest : public GameTest {
protected:
    bool touchable(const std::string& path) const { return dynamic_cast<Widget&>(stage.node(path)).isTouchEnabled(); }
    /// The chat page's openings since the last call.
    int chatPagesOpened()
    {
        const auto calls = std::exchange(stage.host().calls, {});
        return static_cast<int>(std::ranges::count_if(calls, [](const auto& call) {
            return call.method == "jumpUrl"
                && call.arguments.front() == Activity::Argument{std::string(NativeLauncher::Url::CHAT)};
        }));
    }
    /// How strongly "Tap to start" shows: its own opacity, dimmed by the title's that it belongs to.
    int promptLight() const { return stage.node("name").getOpacity() * stage.node("name/prompt").getOpacity() / 255; }
    /// Frame by frame until the prompt can be read, and then a finger on it. No frame before shows it while a tap
    /// would be lost: before the title takes one, while the invitation lies over it, or while input is blocked.
    void tapThePromptOnceItReads()
    {
        constexpr int READABLE = 128;
        for (int frame = 0; promptLight() < READABLE; ++frame) {
            ASSERT_LT(frame, 600) << "the prompt never came";
            if (promptLight() > 0) {
                ASSERT_TRUE(touchable("fade")) << "shown at frame " << frame;
                ASSERT_EQ(stage.find("LineAt.csb"), nullptr) << "shown at frame " << frame;
                ASSERT_FALSE(stage.isBlocked()) << "shown at frame " << frame;
            }
            stage.wait(1.0 / 60);
        }
        stage.tap("name/prompt");
    }
};

TEST_F(TitleSceneTest, TapToStartComesOnlyWhenATapWillBeTakenAndItsFirstTapStartsTheGame)
{
    // At the first launch the invitation comes first, and the prompt waits until it has gone.
    stage.wait(3.6);
    ASSERT_NE(stage.find("LineAt.csb"), nullptr);
    EXPECT_TRUE(touchable("fade"));
    EXPECT_EQ(promptLight(), 0);
    stage.settle();
    stage.tap("LineAt.csb/frame/close");
    tapThePromptOnceItReads();
    EXPECT_TRUE(stage.isBlocked()) << "the tap was lost";
    stage.wait(4.1);
    EXPECT_EQ(stage.scene(), "GameScene");

    // Coming back, it follows the white fade that brings the title in.
    stage.open("TitleScene");
    tapThePromptOnceItReads();
    EXPECT_TRUE(stage.isBlocked()) << "the tap was lost";
    stage.wait(4.1);
    EXPECT_EQ(stage.scene(), "GameScene");
}

TEST_F(TitleSceneTest, TakesTheTapThatStartsTheGameOnlyOnceItHasFadedIn)
{
    // At launch the title fades in at once; coming back, it waits for the white fade that brings it.
    for (const double ready : {3.4, 5.4}) {
        SCOPED_TRACE(ready);
        if (ready > 4)
            stage.open("TitleScene");
        stage.wait(ready - 0.05);
        EXPECT_FALSE(touchable("fade"));
        stage.wait(0.1);
        EXPECT_TRUE(touchable("fade"));
    }
    stage.settle();
    stage.tap("fade");
    EXPECT_TRUE(stage.isBlocked());
    // The title turns white over two seconds, and then the game scene fades in.
    stage.wait(1.9);
    EXPECT_EQ(stage.scene(), "TitleScene");
    stage.wait(0.2);
    EXPECT_EQ(stage.scene(), "GameScene");
}

TEST_F(TitleSceneTest, ShowsTheGingerbreadMenAfterTheFirstEscapeAndNeverOffersAShortCut)
{
    for (const bool escaped : {false, true}) {
        SCOPED_TRACE(escaped);
        if (escaped)
            completed({ESCAPED});
        stage.restart();
        stage.wait(3.5);
        for (const auto* picture : {"titleChange", "challenge", "obj"})
            EXPECT_EQ(shows(picture), escaped) << picture;
        // A hidden button hears no tap; "Button" would skip the whole game, so it takes none even when shown.
        for (const auto* unused : {"Button", "new", "load", "credit"})
            EXPECT_FALSE(stage.node(unused).isVisible()) << unused;
        EXPECT_FALSE(touchable("Button"));
    }
}

TEST_F(TitleSceneTest, TheInvitationOpensTheChatPageOnEachTapAndShrinksAwayOnClose)
{
    stage.wait(3.3);
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    stage.settle();
    chatPagesOpened();
    stage.tap("LineAt.csb/frame/image");
    stage.tap("LineAt.csb/frame/image");
    EXPECT_EQ(chatPagesOpened(), 2);

    stage.tap("LineAt.csb/frame/close");
    EXPECT_FALSE(touchable("LineAt.csb/frame/close"));
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.4);
    EXPECT_NE(stage.find("LineAt.csb"), nullptr);
    stage.wait(0.2);
    EXPECT_EQ(stage.find("LineAt.csb"), nullptr);
    stage.settle();
    EXPECT_EQ(chatPagesOpened(), 0);

    // Shown once, it is never offered again.
    stage.restart();
    stage.wait(4);
    EXPECT_EQ(stage.find("LineAt.csb"), nullptr);
}

} // namespace
