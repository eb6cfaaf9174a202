/*
 * Opens dialogs in a running game and checks their wording, pictures, buttons, sounds, fades and
 * callbacks. Each test first starts the game in a language through launch(), since the same dialog
 * shows written text in one language and pictures in another. After that the nodes are looked up
 * by path on the stage, or through the dialog itself where several are open at once. Dialogs fade
 * in and out over a second, so the tests let game time pass before they tap or look for the
 * result.
 */
#include "Classes/Common/FrameLayer.h"
#include "Classes/Constants/MessageConstants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeMethods.h"
#include "Tests/Support/GameTest.h"

namespace {

namespace Messages = MessageConstants::FrameLayer;
using enum FrameLayer::FrameType;

// Keeps the stage in an optional, so that a test can choose the language first and can start the
// game again in another one.
class FrameLayerTest : public testing::Test {
protected:
    void launch(Language language)
    {
        // emplace() destroys the stage already held before it builds the new one, so no node or
        // dialog from the earlier launch may be used after this.
        stage.emplace(StageOptions{.language = language});
        stage->wait(1);
    }

    // The cast to a reference throws if the node at this path is not a Text, so a wrong type fails
    // the test.
    std::string text() const { return dynamic_cast<const Text&>(stage->node("frame/text")).getString(); }
    std::string yes() const { return dynamic_cast<const Button&>(stage->node("frame/Yes")).getTitleText(); }
    bool shows(const std::string& path) const { return stage->node(path).isVisibleWithAncestors(); }

    std::optional<Stage> stage;
};

TEST_F(FrameLayerTest, AJapaneseDialogShowsItsMessageAsAPicture)
{
    launch(Language::Japanese);
    // createWithText() alone puts the dialog on the screen: the paths below are found without a
    // call to show(). In Japanese the English message gives no text, yet the button still has a
    // written title.
    auto dialog = FrameLayer::createWithText(Ok, Messages::EN_ITEM_MAX, FrameLayer::fileName::WARNING);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(yes(), "OK");
    // The Japanese message brings up its picture, and the title of the button gives way to a
    // picture as well.
    dialog->setMessage(Messages::ITEM_MAX);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(yes(), "");
    EXPECT_TRUE(shows("frame/item"));
    EXPECT_TRUE(shows("frame/Yes/image"));
    for (const auto* other : {"frame/hint", "frame/restart", "frame/movie", "frame/bonus", "frame/ad", "frame/No",
                              "frame/close", "frame/Yes/hint"})
        EXPECT_FALSE(shows(other)) << other;
}

TEST_F(FrameLayerTest, TheMovieFailedDialogInEachLanguage)
{
    // `pictures` goes with empty strings: where the message and the title are drawn as pictures,
    // nothing is written, and the other way round.
    const struct {
        Language language;
        const char* text;
        const char* button;
        bool pictures;
    } languages[] = {
        {Language::English, "Failed to fetch video.", "OK", false},
        {Language::Korean, "동영상 로딩에 실패했습니다", "Yes", false},
        {Language::Japanese, "", "", true},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.text);
        launch(l.language);
        NativeMethods::showFrameLayer();
        EXPECT_EQ(text(), l.text);
        EXPECT_EQ(yes(), l.button);
        EXPECT_EQ(shows("frame/movie"), l.pictures);
        EXPECT_EQ(shows("frame/Yes/image"), l.pictures) << "the button's title as a picture";
        EXPECT_FALSE(shows("frame/No"));
        EXPECT_FLOAT_EQ(stage->node("frame/Yes").getPosition().x,
                        stage->node("frame/Yes").getParent()->getContentSize().width / 2)
            << "its one button in the middle";
    }
}

TEST_F(FrameLayerTest, YesRunsItsCallbackOnceAndTheDialogFadesAway)
{
    launch(Language::English);
    // Emptied here so that the first effect found after the tap belongs to the button and not to
    // something played earlier.
    stage->host().effects.clear();
    int taps = 0;
    auto dialog = FrameLayer::createWithText(YesNo, Messages::EN_NEW_GAME, FrameLayer::fileName::WARNING);
    dialog->show();
    dialog->setTouchEvent([&] { ++taps; });
    // The dialog must be a child of the scene exactly once, although both createWithText() and
    // show() have run.
    EXPECT_EQ(std::ranges::count_if(currentSceneLayer()->getChildren(),
                                    [&](const auto& child) { return child.get() == dialog.get(); }),
              1);
    EXPECT_TRUE(stage->isBlocked()) << "while it fades in";
    const auto& frame = *dialog->getChildren().front();
    stage->wait(0.5);
    EXPECT_GT(frame.getOpacity(), TRANSPARENT);
    EXPECT_LT(frame.getOpacity(), OPAQUE) << "halfway through its fade of a second";
    stage->settle();
    EXPECT_EQ(yes(), "Yes");
    EXPECT_EQ(dynamic_cast<const Button&>(stage->node("frame/No")).getTitleText(), "No");
    EXPECT_TRUE(shows("frame/close"));

    stage->tap("frame/Yes");
    // The second tap comes while the dialog is already fading out, and must not run the callback
    // again.
    stage->tap("frame/Yes");
    EXPECT_EQ(taps, 1);
    ASSERT_FALSE(stage->host().effects.empty());
    EXPECT_EQ(stage->host().effects.front().file, Sound::YES_BTN);
    stage->wait(0.5);
    EXPECT_GT(frame.getOpacity(), TRANSPARENT);
    EXPECT_LT(frame.getOpacity(), OPAQUE);
    // 0.5 s and 0.6 s make 1.1 s, just past the fade of a second. `dialog` still holds the object,
    // so it can be asked for its parent after it has left the scene.
    stage->wait(0.6);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(stage->find("frame/Yes"), nullptr);
    EXPECT_FALSE(stage->isBlocked());
}

TEST_F(FrameLayerTest, NoAndTheCloseButtonDismissItWithTheOffSound)
{
    launch(Language::English);
    for (const auto* button : {"frame/No", "frame/close"}) {
        stage->host().effects.clear();
        auto dialog = FrameLayer::createWithText(YesNo, Messages::EN_NEW_GAME, FrameLayer::fileName::WARNING);
        // Taps are blocked during the fade in, so the button can be tapped only once the dialog
        // has settled.
        stage->settle();
        stage->tap(button);
        stage->settle();
        EXPECT_EQ(dialog->getParent(), nullptr) << button;
        ASSERT_EQ(stage->host().effects.size(), 1u) << button;
        EXPECT_EQ(stage->host().effects.front().file, Sound::NO_BTN) << button;
    }
}

TEST_F(FrameLayerTest, AMessageOnlyDialogHasNoButtonsAndWaitsToBeClosed)
{
    launch(Language::English);
    auto dialog = FrameLayer::createWithText(Message, "Wait", FrameLayer::fileName::HINT);
    // Five seconds are far longer than any fade here, so a dialog that closed by itself would be
    // gone by the checks below.
    stage->wait(5);
    for (const auto* button : {"frame/Yes", "frame/No", "frame/close", "frame/frame"})
        EXPECT_FALSE(shows(button)) << button;
    EXPECT_EQ(text(), "Wait");
    // With no button beneath it, the text stands at half the height of its parent.
    EXPECT_FLOAT_EQ(stage->node("frame/text").getPosition().y,
                    stage->node("frame/text").getParent()->getContentSize().height / 2);
    dialog->close();
    stage->wait(1.1);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

// The announcement of the hunt is drawn larger; a message wider than the screen is shrunk until it fits.
TEST_F(FrameLayerTest, TheHuntMessageIsLargerAndAMessageTooWideForTheScreenShrinks)
{
    launch(Language::English);
    // Three dialogs are open together in this test and share the same paths, so each text is
    // reached through its own dialog.
    const auto textOf = [](FrameLayer& dialog) -> const Text& {
        return *dialog.getChildren().front()->child<Text>("text");
    };
    auto hunt = FrameLayer::createWithText(Ok, Messages::EN_GINGER, FrameLayer::fileName::WARNING);
    EXPECT_FLOAT_EQ(textOf(*hunt).getScale(), 1.2f);

    auto narrow = FrameLayer::createWithText(Ok, "", FrameLayer::fileName::WARNING);
    narrow->setMessage(Messages::EN_ITEM_MAX);
    EXPECT_FLOAT_EQ(textOf(*narrow).getScale(), 1);

    auto wide = FrameLayer::createWithText(Ok, "", FrameLayer::fileName::WARNING);
    wide->setMessage(std::string(80, 'W'));
    const float width = textOf(*wide).getContentSize().width, scale = textOf(*wide).getScale();
    // Unless the text is wider than the screen there is nothing to shrink, and the checks after
    // this would prove nothing.
    ASSERT_GT(width, windowSize().width);
    EXPECT_LT(width * scale, windowSize().width);
    // With r as the width over the screen's width, the scale is 2 - 1.05 r. For r = 1.2 that is
    // 0.74, and the text then takes 0.74 * 1.2 = 0.888 of the screen.
    EXPECT_NEAR(scale, 2 - width / windowSize().width * 1.05, 0.001);
}

TEST_F(FrameLayerTest, ANoButtonThatKeepsTheDialogRestsASecondAfterEachTap)
{
    launch(Language::English);
    int taps = 0;
    auto dialog = FrameLayer::createWithText(YesNo, Messages::EN_NEW_GAME, FrameLayer::fileName::WARNING);
    // With a callback of its own, No runs that callback and leaves the dialog open.
    dialog->setTouchEventNo([&] { ++taps; });
    stage->settle();
    stage->tap("frame/No");
    stage->wait(0.9);
    stage->tap("frame/No");
    EXPECT_EQ(taps, 1);
    // About 1.1 s after the first tap the button works again. The tap at 0.9 s was ignored and did
    // not start the second anew, or this one would be ignored too.
    stage->wait(0.2);
    stage->tap("frame/No");
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(dialog->getParent(), currentSceneLayer());
}

} // namespace
