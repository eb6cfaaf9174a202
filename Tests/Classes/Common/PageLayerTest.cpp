/*
 * Lays out pages of text and types them out step by step, checking where each character stands,
 * how it looks and when the page counts as finished. A page keeps its labels in one list per
 * sentence, and each sentence stands on a line node of its own. runAnimation() takes a single
 * step, while runAnimationAll() brings up the rest of the current sentence. isRunningAnimete() is
 * about the sentence being typed and isFinishAnimete() about the whole page, so both are checked
 * between steps.
 */
#include "Classes/Common/PageLayer.h"
#include "Classes/Manager/SceneManager.h"
#include "Tests/Support/GameTest.h"

namespace {

class PageLayerTest : public GameTest {
protected:
    PageLayerTest() { stage.enterRoom(); }

    /// A page on the game scene, which its own delays need.
    PageLayer& page(const std::string& text)
    {
        const auto made = PageLayer::createWithText(text, "");
        // The scene layer holds the page from here on, so the reference returned stays good after
        // `made` is gone. Pages made earlier in a test stay on the scene as well.
        currentSceneLayer()->addChild(made);
        return *made;
    }
    static std::vector<Text*> labels(const PageLayer& page)
    {
        std::vector<Text*> all;
        for (const auto& sentence : page.getLabel()) {
            for (const auto& label : sentence)
                all.push_back(label.get());
        }
        return all;
    }
    static std::vector<std::string> characters(const PageLayer& page)
    {
        std::vector<std::string> texts;
        for (const auto* label : labels(page))
            texts.push_back(label->getString());
        return texts;
    }
    static std::vector<float> places(const PageLayer& page)
    {
        std::vector<float> xs;
        for (const auto* label : labels(page))
            xs.push_back(label->getPosition().x);
        return xs;
    }
    // True for a page without labels too, which the test with the empty text relies on.
    static bool allShown(const PageLayer& page)
    {
        return std::ranges::all_of(labels(page), [](const Text* label) { return label->getOpacity() == OPAQUE; });
    }
    // The tag of a line is the index of its sentence, from 0. The line must exist, as the pointer
    // is followed unchecked.
    static Node& line(PageLayer& page, int index) { return *page.findChildByTag(index); }
};

TEST_F(PageLayerTest, SetsEachCharacterAfterTheLastByItsWidthAndDrawsNoMarks)
{
    struct Case {
        const char* text;
        std::vector<float> places;
        float width;
    };
    // A Japanese character takes 24 and a Latin one half of that, so あい。 stands at 0, 24 and 48.
    // The line is as wide as the place of its last label, which leaves out the full stop's own
    // width. Marks get no label but move the start, to 6 after the colour and to 16 after the
    // size, where characters are 32 apart.
    for (const auto& [text, expected, width] :
         {Case{"あい。", {0, 24, 48}, 48}, Case{"Hi.", {0, 12, 24}, 24}, Case{"$colorRed$あ。", {6, 30}, 30},
          // The size's closing mark opens a mark of its own, which runs on to the line's end and changes nothing.
          Case{"$size:32$あい。", {16, 48, 80}, 80}}) {
        SCOPED_TRACE(text);
        auto& made = page(text);
        EXPECT_THAT(places(made), testing::ElementsAreArray(expected));
        EXPECT_FLOAT_EQ(line(made, 0).getContentSize().width, width);
        EXPECT_FLOAT_EQ(line(made, 0).getPosition().x, 320);
        EXPECT_FALSE(allShown(made));
    }

    const auto latin = labels(page("Hi.")), japanese = labels(page("$colorBlue$あ。"));
    EXPECT_FLOAT_EQ(latin.front()->getAnchorPoint().x, 0.7f);
    EXPECT_FLOAT_EQ(japanese.front()->getAnchorPoint().x, 0.3f);
    EXPECT_EQ(japanese.back()->getColor(), (Color{0, 0, 255, 255}));
    // A colour name that is not known leaves the text white.
    EXPECT_EQ(labels(page("$colorPink$あ。")).front()->getColor(), Colors::WHITE);
    EXPECT_FLOAT_EQ(labels(page("$size:32$あ。")).front()->getStyle().fontSize, 32);
}

TEST_F(PageLayerTest, TypedOutALineEndsCentredAndShownAtOnceItStandsHalfACharacterFurtherLeft)
{
    auto& typed = page("あい。");
    // Three steps for three characters, the full stop included. On the way the line moves left
    // from 320 by half its width: 320 - 48 / 2 = 296.
    for (int step = 0; step < 3; ++step) {
        EXPECT_FALSE(typed.isFinishAnimete());
        typed.runAnimation();
    }
    EXPECT_TRUE(typed.isFinishAnimete());
    EXPECT_FALSE(typed.isRunningAnimete());
    EXPECT_TRUE(allShown(typed));
    EXPECT_FLOAT_EQ(line(typed, 0).getPosition().x, 296);

    auto& shown = page("あい。");
    shown.runAnimation();
    // The page counts as finished at once, while the characters are still fading in. Its line
    // stands at 320 - 24 - 12 = 284, the last 12 being half a character.
    shown.runAnimationAll();
    EXPECT_TRUE(shown.isFinishAnimete());
    EXPECT_FLOAT_EQ(line(shown, 0).getPosition().x, 284);
    // The rest of the sentence fades in over 0.4 s, and taps wait for it.
    stage.wait(0.35);
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_GT(labels(shown)[1]->getOpacity(), TRANSPARENT);
    EXPECT_LT(labels(shown)[1]->getOpacity(), OPAQUE);
    // 0.45 s have passed in all, so the fade of 0.4 s is over.
    stage.wait(0.1);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_TRUE(allShown(shown));
}

TEST_F(PageLayerTest, ASentenceEndsWithAStepThatShowsNothingAndTheNextTypesOnItsOwnLine)
{
    auto& made = page("あ。\nいう。");
    // Six steps type five characters: あ and the full stop, one that only ends the sentence, then
    // three for いう。. The last sentence needs no such step, since the page finishes with its last
    // character.
    made.runAnimation();
    made.runAnimation();
    EXPECT_TRUE(made.isRunningAnimete());
    made.runAnimation();
    EXPECT_FALSE(made.isRunningAnimete());
    EXPECT_FALSE(made.isFinishAnimete());
    EXPECT_EQ(made.getLabel()[1][0]->getOpacity(), TRANSPARENT);

    made.runAnimation();
    EXPECT_LT(line(made, 1).getPosition().x, 320);
    // The first line keeps the place it reached, half its width of 24 left of the middle.
    EXPECT_FLOAT_EQ(line(made, 0).getPosition().x, 320 - 12);
    made.runAnimation();
    made.runAnimation();
    EXPECT_TRUE(made.isFinishAnimete());
    EXPECT_TRUE(allShown(made));

    // A closing quote after a full stop is a sentence of its own.
    EXPECT_EQ(page("「あ。」").getLabel().size(), 2u);
}

// Without the fixture, as each row starts a stage of its own in another language.
TEST(PageLayer, WritesInTheFontThatHasTheDeviceLanguagesLetters)
{
    const std::pair<Language, const char*> fonts[] = {{Language::Japanese, "OsakaMono.ttf"},
                                                      {Language::English, "OsakaMono.ttf"},
                                                      {Language::Korean, "NanumBarunGothic.ttf"}};
    for (const auto& [language, font] : fonts) {
        Stage stage({.language = language});
        // The text mixes a Korean and a Latin letter, so the font is seen to follow the device's
        // language and not the letter.
        const auto sentences = PageLayer::createWithText("가a。", "")->getLabel();
        for (const auto& label : sentences.front())
            EXPECT_EQ(label->getStyle().fontName, font) << label->getString();
    }
}

TEST_F(PageLayerTest, CutsCharactersOfEveryLengthWhole)
{
    // In UTF-8 these take 1, 2, 3, 4 and 3 bytes, so a cut at the wrong byte would break at least
    // one of them.
    EXPECT_THAT(characters(page("aé한😀。")), ElementsAre("a", "é", "한", "😀", "。"));
}

TEST_F(PageLayerTest, APageThatBreaksTheRulesTypesWhatItHasAndEnds)
{
    for (const char* text : {"", "No full stop", "あ。\nい", "あ。い。", "$colorRed。$あ。", "$size:", "$size:0$大。",
                             "$both", "$size:-5$大。", "。。"}) {
        SCOPED_TRACE(text);
        auto& typed = page(text);
        // The limit of 50 steps makes a page that never finishes fail the check below instead of
        // hanging the test.
        for (int step = 0; step < 50 && !typed.isFinishAnimete(); ++step)
            typed.runAnimation();
        EXPECT_TRUE(typed.isFinishAnimete());
        EXPECT_TRUE(allShown(typed));

        auto& shown = page(text);
        // One call brings up one sentence at most, so a page with several needs the loop here too.
        for (int step = 0; step < 50 && !shown.isFinishAnimete(); ++step)
            shown.runAnimationAll();
        EXPECT_TRUE(shown.isFinishAnimete());
        stage.wait(0.5);
        EXPECT_FALSE(stage.isBlocked());
        EXPECT_TRUE(allShown(shown));
    }
}

} // namespace
