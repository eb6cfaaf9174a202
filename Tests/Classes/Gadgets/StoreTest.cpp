/*
 * Plays the shop: its rows of today's games, the ranked list that leads to outside pages, and the
 * password prompt in front of the second game. Rows are found by path, "#1" for today's games and
 * "#2" for the ranked ones. The tests follow a tap from the row to the prompt or the game, then to
 * the flag, the message and the install. Outside pages are never opened; the test host records the
 * calls instead.
 */
#include "Classes/Gadgets/RurivezadUreza.h"
#include "Classes/Gadgets/StoreInput.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

class StoreTest : public GameTest {
protected:
    // currentPassword is static and one test sets it to the answer, so each test starts again from
    // the letters of a fresh game.
    void SetUp() override { StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS; }

    void openStore()
    {
        stage.open("RurivezadUreza");
        stage.settle();
    }
    /// A tap beside the prompt's card.
    void dismissPrompt()
    {
        stage.tap(Point{320, 900});
        stage.settle();
    }
    // The cast to a reference throws if the node is no Text, which fails the test at the wrong
    // path.
    std::string textOf(const std::string& path) const { return dynamic_cast<Text&>(stage.node(path)).getString(); }
    /// The letters of the prompt's blocks, side by side, as the prompt lists them.
    std::string letters() const
    {
        // The prompt object is the parent of its loaded layout. This must be called while the
        // prompt is open.
        const auto& prompt = dynamic_cast<const StoreInput&>(*stage.node("StoreInput.csb").getParent());
        std::string word;
        for (const Button* block : prompt.getButtons())
            word += block->getTitleText();
        return word;
    }
};

TEST_F(StoreTest, TodaysGamesOpenUntilClearedAndTheSecondAsksForThePasswordUntilTheEscape)
{
    openStore();
    EXPECT_EQ(textOf("#1/1/label"), "Ravava Dizedera");
    EXPECT_EQ(textOf("#1/2/label"), "Zorurud avi Varodoz");
    EXPECT_EQ(textOf("#1/1/btn/label"), "OPEN");
    EXPECT_EQ(textOf("#1/2/btn/label"), "GET");
    EXPECT_EQ(stage.node("#1/1/btn").getColor(), (Color{0, 122, 255, 255}));
    EXPECT_EQ(stage.node("#1/2/btn").getColor(), (Color{0, 192, 23, 255}));
    EXPECT_EQ(textOf("#1/2/label"), "Zorurud avi Varodoz");

    press("#1/1");
    EXPECT_EQ(topView(), "GameLayer");
    press("footer/back");
    press("#1/2");
    EXPECT_EQ(topView(), "RurivezadUreza");
    EXPECT_TRUE(shows("StoreInput.csb/front"));
    // The prompt must go before the next row is pressed, as it lies over the list.
    dismissPrompt();

    // The flag is set while the shop is open, and the row must heed it without being opened anew:
    // a cleared game no longer starts.
    completed({BLOCK_GAME_CLEARED});
    press("#1/1");
    EXPECT_EQ(topView(), "RurivezadUreza");

    completed({ESCAPED});
    // The escape opens both rows again, the second without its prompt, although its button still
    // reads "GET".
    for (const auto* row : {"#1/1", "#1/2"}) {
        press(row);
        EXPECT_EQ(topView(), "GameLayer") << row;
        press("footer/back");
    }
    EXPECT_EQ(textOf("#1/2/btn/label"), "GET");
}

TEST_F(StoreTest, ARankedGameAsksBeforeItsPageOpensAndTheListScrollsToTheLast)
{
    openStore();
    auto& calls = stage.host().calls;
    calls.clear();
    press("#2/1");
    EXPECT_TRUE(shows("RurivezadUreza.csb/front/message"));
    EXPECT_EQ(textOf("message/alart/label"), "Move to a store.\n\nOK?");
    stage.tap("message/alart/#2");
    // Less than the length of the fade, so the message is caught while it is still going.
    stage.wait(0.25);
    EXPECT_TRUE(shows("RurivezadUreza.csb/front/message")) << "it fades out";
    stage.settle();
    EXPECT_FALSE(shows("RurivezadUreza.csb/front/message"));
    press("#2/1");
    // A tap beside the message refuses as well, and neither way of refusing calls the host.
    stage.tap(Point{320, 260});
    stage.settle();
    EXPECT_FALSE(shows("RurivezadUreza.csb/front/message"));
    EXPECT_TRUE(calls.empty());

    // The last row lies below the screen until the list is dragged up.
    const Point inList = stage.node("#2").getWorldBox().center();
    // Each drag moves 20 steps of 15, which is 300, so three of them pull the list up by about
    // 900. Small steps make it a drag and not a jump.
    for (int drag = 0; drag < 3; ++drag) {
        stage.touch(TouchPhase::Began, inList);
        for (int step = 1; step <= 20; ++step)
            stage.touch(TouchPhase::Moved, inList + Point{0, 15.0f * step});
        stage.touch(TouchPhase::Ended, inList + Point{0, 300});
    }
    stage.wait(2);
    // The drags began on the list itself, but a finger that scrolls must not count as a tap on a
    // row.
    EXPECT_TRUE(calls.empty());
    press("#2/13");
    press("message/alart/#1");
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].method, "jumpUrl");
    EXPECT_EQ(std::get<std::string>(calls[0].arguments.at(0)), RurivezadUreza::STORE_LINKS.back());
    EXPECT_FALSE(shows("RurivezadUreza.csb/front/message"));
}

TEST_F(StoreTest, LetterTapsClickButLeaveTheLettersAndAnAcceptedPasswordShowsTheAnswer)
{
    openStore();
    press("#1/2");
    effects();
    // The prompt still has its default letters, so no tap here can be accepted; each one only
    // clicks.
    for (int n = 1; n <= StoreInput::BUTTOM_NUM; ++n)
        press("StoreInput.csb/front/" + std::to_string(n));
    EXPECT_EQ(letters(), "Screen!");
    EXPECT_EQ(effects().size(), StoreInput::BUTTOM_NUM);
    EXPECT_EQ(textOf("StoreInput.csb/front/alart/label"), "You need the password\n\nto get this app.");
    EXPECT_EQ(stage.node("StoreInput.csb/front/alart/label").getColor(), Colors::BLACK);
    EXPECT_FALSE(isComplete(STORE_PASSWORD_ACCEPTED));
    // A letter that its block lists twice counts as its later place.
    EXPECT_EQ(stage.node("StoreInput.csb/front/6").getTag(), 3);
    // A tap on the card leaves the prompt open; only one beside it closes the prompt.
    press("StoreInput.csb/front/card");
    EXPECT_NE(stage.find("StoreInput.csb"), nullptr);
    dismissPrompt();
    EXPECT_EQ(stage.find("StoreInput.csb"), nullptr);

    // The letters in currentPassword are still the default ones, so "Student" comes from the flag,
    // and the blocks are shown but take no taps.
    completed({STORE_PASSWORD_ACCEPTED});
    press("#1/2");
    EXPECT_EQ(letters(), "Student");
    EXPECT_FALSE(dynamic_cast<Widget&>(stage.node("StoreInput.csb/front/1")).isTouchEnabled());
}

TEST_F(StoreTest, TheAnswerLetsTheGameInOnceItHasStoodAndKeepsTheBackButtonOffMeanwhile)
{
    // The letters are right before the prompt opens. A tap leaves them as they are but starts the
    // check.
    StoreInput::currentPassword = StoreInput::CORRECT_PASSWORDS;
    openStore();
    const auto& back = dynamic_cast<Widget&>(stage.node("footer/back"));
    press("#1/2");
    stage.tap("StoreInput.csb/front/3");
    EXPECT_FALSE(back.isTouchEnabled());
    EXPECT_FALSE(isComplete(STORE_PASSWORD_ACCEPTED));
    // It must stand 0.3 s, and each tap starts the wait again.
    stage.wait(0.25);
    stage.tap("StoreInput.csb/front/3");
    // Now 0.5 s have passed since the first tap but only 0.25 s since the second, so nothing is
    // accepted yet. The 0.1 s below brings it to 0.35 s, past the limit.
    stage.wait(0.25);
    EXPECT_FALSE(isComplete(STORE_PASSWORD_ACCEPTED));
    EXPECT_FALSE(back.isTouchEnabled());
    stage.wait(0.1);
    EXPECT_TRUE(isComplete(STORE_PASSWORD_ACCEPTED));
    EXPECT_TRUE(back.isTouchEnabled());
    EXPECT_EQ(textOf("StoreInput.csb/front/alart/label"), "Start installation.");
    EXPECT_EQ(stage.node("StoreInput.csb/front/alart/label").getColor(), (Color{255, 0, 0, 255}));
    stage.wait(2);
    EXPECT_NE(stage.find("StoreInput.csb"), nullptr) << "the text stands for 2.5 s";
    // The text has stood for about 0.05 + 2 + 0.6 = 2.65 s by then. The prompt is gone, but the
    // input stays blocked and the shop is still on top.
    stage.wait(0.6);
    EXPECT_EQ(stage.find("StoreInput.csb"), nullptr);
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_EQ(topView(), "RurivezadUreza");
}

TEST_F(StoreTest, TheShopSaysThePasswordsTextsOnItsOwnLabel)
{
    openStore();
    auto& shop = dynamic_cast<RurivezadUreza&>(*GameScene::current()->getObjectLayers().back());
    const auto& label = dynamic_cast<const Text&>(*shop.getAlartLabel());
    // Called on the shop with no prompt open. The error gives way to the request again within 1.6
    // s, whereas the install text ends with the shop leaving the screen.
    shop.showErrorMessage();
    stage.wait(0.3);
    EXPECT_EQ(label.getString(), "Incorrect.");
    EXPECT_EQ(label.getColor(), (Color{255, 0, 0, 255}));
    stage.wait(1.3);
    EXPECT_EQ(label.getString(), "You need the password\n\nto get this app.");
    EXPECT_EQ(label.getColor(), Colors::BLACK);

    shop.showInstallMessage();
    EXPECT_EQ(label.getString(), "Start installation.");
    stage.wait(3.1);
    EXPECT_NE(topView(), "RurivezadUreza");
}

} // namespace
