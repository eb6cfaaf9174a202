/*
 * Checks the menu and what opens from it: links, hints, settings, a new game and the way back to
 * the title. Most tests enter the room and press the menu button first, then read the outcome from
 * the stage's host, which records music, sounds and calls to the platform. Where progress or
 * settings must last, the stage is restarted before they are read again. The hint texts are
 * checked on views made directly, without opening the menu.
 */
#include "Classes/Manager/DataManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Records/Hint.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/HintViewLayer.h"
#include "Tests/Support/GameTest.h"

namespace {

class MenuLayerTest : public GameTest {
protected:
    void openMenu()
    {
        stage.enterRoom();
        press("itemList/menu");
    }
    static DataManager& data() { return *DataManager::getInstance(); }
};

TEST_F(MenuLayerTest, EachLinkOpensItsPage)
{
    using Url = NativeLauncher::Url;
    openMenu();
    // Two of the buttons, otherApp and aboutAs, lead to the same page. The menu stays open from
    // one link to the next, so it is opened only once.
    for (const auto& [button, url] : std::map<std::string, std::string>{{"review", Url::PLOV},
                                                                        {"share", Url::TWITTER},
                                                                        {"otherApp", Url::ABOUT_AS},
                                                                        {"aboutAs", Url::ABOUT_AS},
                                                                        {"line", Url::CHAT}}) {
        // Clears the earlier calls, so that exactly one must come from this button.
        stage.host().calls.clear();
        press("MenuLayer.csb/" + button);
        ASSERT_EQ(stage.host().calls.size(), 1) << button;
        EXPECT_EQ(std::get<std::string>(stage.host().calls[0].arguments.at(0)), url);
    }
    press("MenuLayer.csb/close");
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
}

TEST_F(MenuLayerTest, OpensAndClosesUnderABlockWithItsSoundsAndLeavesTheMusicBehind)
{
    stage.enterRoom();
    stage.settle();
    effects();
    stage.tap("itemList/menu");
    EXPECT_THAT(effects(), ElementsAre(Sound::YES_BTN));
    // Input is still blocked at 0.4 seconds and free at 0.6. Closing is also checked at 0.4
    // seconds.
    stage.wait(0.4);
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.2);
    EXPECT_FALSE(stage.isBlocked());
    stage.tap("MenuLayer.csb/close");
    EXPECT_THAT(effects(), ElementsAre(Sound::NO_BTN));
    stage.wait(0.4);
    EXPECT_TRUE(stage.isBlocked());
    stage.settle();
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());

    // The title has no music of its own.
    press("itemList/menu");
    // Makes sure that music is playing, or its absence on the title would prove nothing.
    ASSERT_EQ(stage.host().music, "bgm_game.mp3");
    stage.tap("MenuLayer.csb/back");
    stage.wait(2.1);
    EXPECT_EQ(stage.scene(), "TitleScene");
    EXPECT_EQ(stage.host().music, "");
}

TEST_F(MenuLayerTest, BlinksTheDoorsAnswerOnlyBetweenTheNutcrackerAndTheEscape)
{
    // Opens the menu, looks at the marks every tenth of a second and returns them in the order in
    // which they light up.
    const auto blinksWithin = [this](int seconds) {
        openMenu();
        std::string blinks, lit;
        for (int tenth = 0; tenth < seconds * 10; ++tenth) {
            stage.wait(0.1);
            // Moves the last tenth's marks into before and empties lit for the new look.
            const auto before = std::exchange(lit, "");
            for (const std::string mark : {"1", "2", "3"})
                lit += shows("line2/" + mark) ? mark : "";
            // Adds the marks only when they differ from the last look. A mark that stays lit
            // counts once; one that goes dark and lights again counts twice, which is how 22 can
            // appear in the result.
            blinks += lit != before ? lit : "";
        }
        return blinks;
    };
    EXPECT_EQ(blinksWithin(3), "");
    completed({NUTCRACKER_GONE});
    // The same six marks, 312213, twice over within 19 seconds.
    EXPECT_EQ(blinksWithin(19), "312213312213");
    completed({ESCAPED});
    EXPECT_EQ(blinksWithin(3), "");
}

TEST_F(MenuLayerTest, OnlyAConfirmedNewGameLosesTheProgress)
{
    holding({ITEM_KEY});
    openMenu();
    press("MenuLayer.csb/retry");
    // Declining must leave everything as it was, so the key and the touches are still there back
    // on the title.
    press("frame/No");
    press("MenuLayer.csb/back");
    EXPECT_EQ(stage.scene(), "TitleScene");
    EXPECT_TRUE(isGot(ITEM_KEY));
    EXPECT_GT(data().getTouchCount(), 0);

    openMenu();
    press("MenuLayer.csb/retry");
    press("frame/Yes");
    EXPECT_EQ(stage.scene(), "TitleScene");
    EXPECT_EQ(stage.host().music, "");
    // Restarts before looking, so the loss must also hold for what was saved.
    stage.restart();
    EXPECT_FALSE(isGot(ITEM_KEY) || isComplete(OPENING_SEEN));
    EXPECT_EQ(data().getTouchCount(), 0);
}

TEST_F(MenuLayerTest, HintsAreCountedAndGoFromANudgeToTheAnswer)
{
    openMenu();
    // The second hint comes up again on the third request, and that request still adds to the
    // count of three.
    for (const auto* number : {"3001", "3002", "3002"}) {
        press("MenuLayer.csb/hint");
        EXPECT_EQ(dynamic_cast<Text&>(stage.node("HintViewLayer.csb/no")).getString(), number);
        effects();
        press("hintTexture/close");
        EXPECT_THAT(effects(), ElementsAre(Sound::NO_BTN));
        stage.step();
        EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
    }
    EXPECT_EQ(data().getHintCount(), 3);
}

// A table's cell cannot hold a comma, so a hint writes its first one as a star.
TEST_F(MenuLayerTest, AHintShowsItsFirstStarAsAComma)
{
    // Two stars in one text: the first becomes a comma and the second stays.
    Hint::table()->setValue("3001", CsvConstants::Keys::Hint::TEXT, "Look, look*then look again*");
    const auto view = HintViewLayer::create(Hint::createWithId("3001").get());
    EXPECT_EQ(view->child("HintViewLayer.csb")->child("hintTexture")->child<Text>("hintText")->getString(),
              "Look, look,then look again*");
}

TEST_F(MenuLayerTest, EveryHintFitsItsPanelInEveryLanguage)
{
    for (const auto language : {Language::Japanese, Language::English, Language::Korean}) {
        // The language is set before the restart, so that the hints below are made in it.
        stage.host().options.language = language;
        stage.restart();
        for (const auto& hint : Hint::createAll()) {
            const auto view = HintViewLayer::create(hint.get());
            const auto* text = view->child("HintViewLayer.csb")->child("hintTexture")->child<Text>("hintText");
            EXPECT_LT(text->getContentSize().width, 500) << hint->getHintText();
            EXPECT_LE(text->getContentSize().height, text->getRoom()->height) << hint->getHintText();
            // Its number fits the tag that names it.
            const auto* number = view->child("HintViewLayer.csb")->child<Text>("no");
            EXPECT_EQ(number->getString(), std::to_string(hint->getHintId()));
            EXPECT_LE(number->getContentSize().width, number->getRoom()->width) << hint->getHintId();
        }
    }
}

TEST_F(MenuLayerTest, SwitchesActAtOnceAndAreKept)
{
    openMenu();
    press("MenuLayer.csb/setting");
    const float volume = stage.host().musicVolume;
    ASSERT_GT(volume, 0);
    // Counts the vibrations since the last call and empties the host's list of calls, so any other
    // calls in it are dropped too.
    const auto vibrations = [&] {
        return std::ranges::count(std::exchange(stage.host().calls, {}), std::string("vibration"),
                                  &StageHost::Call::method);
    };
    effects();
    vibrations();
    press("bgm");
    press("bgm"); // Too soon to count.
    // Had the second press counted, the music would be on again and its volume above 0.
    EXPECT_EQ(stage.host().musicVolume, 0);
    EXPECT_THAT(effects(), ElementsAre(Sound::SE_OFF));
    EXPECT_EQ(vibrations(), 1);
    // Long enough for the switch to take another press.
    stage.wait(0.3);
    press("bgm");
    EXPECT_FLOAT_EQ(stage.host().musicVolume, volume);
    EXPECT_THAT(effects(), ElementsAre(Sound::SE_ON));
    EXPECT_EQ(vibrations(), 1);

    // Each switch is heard, and felt, only once the player has it on.
    press("se");
    press("vib");
    EXPECT_THAT(effects(), IsEmpty());
    // The one vibration comes from switching se off while vib is still on; switching vib off is
    // not felt.
    EXPECT_EQ(vibrations(), 1);
    stage.wait(0.3);
    press("se");
    press("SettingLayer.csb/close");
    EXPECT_THAT(effects(), ElementsAre(Sound::SE_ON, Sound::NO_BTN));
    EXPECT_EQ(vibrations(), 0);
    stage.wait(1.1);
    EXPECT_EQ(stage.find("SettingLayer.csb"), nullptr);

    // The sound was switched back on and vib was left off; the reopened panel must show just that.
    stage.restart();
    stage.open("SettingLayer");
    EXPECT_TRUE(shows("bgm/on") && shows("se/on"));
    EXPECT_FALSE(shows("vib/on"));
}

} // namespace
