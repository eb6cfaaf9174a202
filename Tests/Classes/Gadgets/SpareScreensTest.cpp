/*
 * Checks several small screens, each with its own short fixture or plain GameTest: the code
 * keypad, the busy indicator, the page of game links, the coin slot and the empty game machine.
 * The keypad and the indicator lie directly on the scene layer, so the tests reach them as
 * children of it and not as the top view. Many checks depend on time, and these wait for a set
 * number of seconds instead of settling, to catch a fade or a zoom on its way.
 */
#include "Classes/Gadgets/GameAdLayer.h"
#include "Classes/Gadgets/GameMachineLayer.h"
#include "Classes/Gadgets/IndicatorLayer.h"
#include "Classes/Gadgets/KeyBoardLayer.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Tests/Support/GameTest.h"

namespace {

// Finds the first child of the scene layer that is a T, or null if there is none. The pointer owns
// nothing and is good only while the scene layer keeps that child.
template <class T>
T* overlay()
{
    for (const auto& child : currentSceneLayer()->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child.get()))
            return found;
    }
    return nullptr;
}

class KeyBoardTest : public GameTest {
protected:
    void SetUp() override
    {
        stage.open("KeyBoardLayer");
        stage.settle();
        keypad = overlay<KeyBoardLayer>();
        // A fatal failure in SetUp() keeps the test body from running, so the tests use keypad
        // without a check of their own.
        ASSERT_NE(keypad, nullptr);
    }
    // Taps one key for each character: "<" stands for back, "=" for OK, and any other character is
    // the name of its key.
    void type(const std::string& keys)
    {
        for (const char key : keys)
            stage.tap(key == '<' ? "key/back" : key == '=' ? "key/ok" : "key/" + std::string(1, key));
    }

    KeyBoardLayer* keypad = nullptr;
};

TEST_F(KeyBoardTest, KeysTypeUpToSixDigitsAndBackTakesTheLast)
{
    // The rows build on each other, as the input is not cleared between them: "<<" cuts "123456"
    // to "1234", six backs then empty it with two to spare, and "0" joins the "1" left by "12<".
    for (const auto& [keys, typed] : std::vector<std::pair<std::string, std::string>>{
             {"1234567", "123456"}, {"<<", "1234"}, {"<<<<<<", ""}, {"12<", "1"}, {"0", "10"}}) {
        type(keys);
        EXPECT_EQ(keypad->getInput(), typed) << keys;
        EXPECT_EQ(dynamic_cast<Text&>(stage.node("key/input")).getString().substr(0, typed.size()), typed);
    }
    // The rows hold 7 + 2 + 6 + 3 + 1 = 19 keys. Each one sounds, even the seventh digit and the
    // backs on an empty input, which change nothing.
    EXPECT_EQ(effects().size(), 19);
}

TEST_F(KeyBoardTest, OkSlidesTheKeysAwayAndWipesOnlyAWrongFullCode)
{
    // A wrong code of full length is wiped, a short one is kept. The third row first takes back
    // the five digits that the second left, since the input holds no more than six.
    for (const auto& [keys, kept] : std::vector<std::pair<std::string, std::string>>{
             {"123456", ""}, {"24122", "24122"}, {std::string("<<<<<") + KeyBoardLayer::PASSCODE, "241224"}}) {
        keypad->show();
        stage.settle();
        const Rect panel = stage.node("key").getWorldBox();
        EXPECT_NEAR(panel.y, 0, 0.5) << "slid up to stand on the foot of the screen";
        type(keys + "=");
        stage.wait(0.3);
        EXPECT_FALSE(keypad->isVisible()) << keys;
        // The input is read a second after the keys have gone, so a wipe that comes late is seen
        // too.
        stage.wait(1);
        EXPECT_EQ(keypad->getInput(), kept) << keys;
    }
    // Hidden, it keeps nothing from the screen below.
    EXPECT_EQ(stage.find("key/1", true), nullptr);
    // The menu opens, so the hidden keypad does not swallow the tap.
    press("itemList/menu");
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
}

TEST_F(KeyBoardTest, APressLiftedOffItsKeyTypesNothingAndTheCloseButtonWaitsForTheMemo)
{
    const Point key = stage.node("key/7").getWorldBox().center();
    stage.touch(TouchPhase::Began, key);
    EXPECT_GT(stage.node("key/7/black").getOpacity(), 0);
    // Lifted 200 above the middle of the key, the finger is off it: the dark overlay goes and no
    // digit is typed.
    stage.touch(TouchPhase::Moved, key + Point{0, 200});
    stage.touch(TouchPhase::Ended, key + Point{0, 200});
    EXPECT_EQ(stage.node("key/7/black").getOpacity(), TRANSPARENT);
    EXPECT_EQ(keypad->getInput(), "");

    // While the memo pad slides the close button does nothing; the same tap works as soon as the
    // slide is over.
    setMemoPadSliding(true);
    stage.tap("KeyBoardLayer.csb/close");
    stage.wait(0.5);
    EXPECT_TRUE(keypad->isShown());
    setMemoPadSliding(false);
    stage.tap("KeyBoardLayer.csb/close");
    stage.wait(0.5);
    EXPECT_FALSE(keypad->isShown());
    EXPECT_FALSE(keypad->isVisible());
}

using IndicatorTest = GameTest;

TEST_F(IndicatorTest, DarkensAndBlocksInputUntilStoppedEvenWhenStartedTwice)
{
    stage.enterRoom();
    const auto indicator = IndicatorLayer::create();
    currentSceneLayer()->addChild(indicator);
    const auto* particle = dynamic_cast<const Engine::ParticleSystem*>(indicator->getChildren().back().get());
    ASSERT_NE(particle, nullptr);
    EXPECT_FALSE(particle->isVisible());
    indicator->startAnimation();
    stage.wait(0.3);
    // The second start comes while the first is still darkening the screen. One stopAnimation()
    // must end both.
    indicator->startAnimation();
    stage.wait(1);
    EXPECT_EQ(indicator->getOpacity(), 204);
    EXPECT_TRUE(particle->isVisible());
    EXPECT_GT(particle->getParticleCount(), 0);
    EXPECT_TRUE(stage.isBlocked());
    // A long wait shows that the block has no time limit of its own and lasts until the stop.
    stage.wait(40);
    EXPECT_TRUE(stage.isBlocked());

    indicator->stopAnimation();
    stage.wait(0.6);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_EQ(indicator->getOpacity(), TRANSPARENT);
    EXPECT_FALSE(indicator->isAnimating());

    // Stopping ends the shared block, whoever began it.
    blockInputAtMost(10);
    // The indicator is already idle here, yet the stop still lifts a block that it did not begin.
    indicator->stopAnimation();
    EXPECT_FALSE(stage.isBlocked());

    // Left in place, it lets taps through to what lies below.
    effects();
    stage.tap("footer/right");
    EXPECT_THAT(effects(), Contains(Sound::SWITCHNG));
}

using GameAdTest = GameTest;

TEST_F(GameAdTest, EachButtonOpensItsOwnGameAgainAndAgain)
{
    stage.open("GameAdLayer");
    // Read straight after opening, without settling, or the fade would be over.
    EXPECT_LT(stage.node("GameAdLayer.csb/display").getOpacity(), OPAQUE / 4) << "it fades in";
    stage.wait(0.5);
    EXPECT_EQ(stage.node("GameAdLayer.csb/display").getOpacity(), OPAQUE);
    auto& calls = stage.host().calls;
    calls.clear();
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (int tag = 0; tag < 4; ++tag)
            press("display/#" + std::to_string(tag));
    }
    ASSERT_EQ(calls.size(), 8);
    // The buttons are pressed in the order of their tags, twice over, so call i belongs to link i
    // % 4: call 5 is the second press of button 1.
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(std::get<std::string>(calls[i].arguments.at(0)), GameAdLayer::STORE_LINKS.at(i % 4));
    EXPECT_NE(stage.find("GameAdLayer.csb"), nullptr);
}

// Only a Japanese device keeps the layout's caption and its font; any other reads the English one in the default font.
TEST_F(GameAdTest, TheCaptionIsJapaneseOnlyOnAJapaneseDevice)
{
    struct Case {
        Language language;
        const char* caption;
        bool defaultFont;
    };
    for (const auto& each :
         {Case{Language::Japanese, "また遊ぶ？", false}, Case{Language::English, "Do you play again?", true},
          Case{Language::Korean, "Do you play again?", true}}) {
        SCOPED_TRACE(each.caption);
        // The language is set before the restart, so that the game starts up with it. The screen
        // is new each time, and so the caption is looked up again in each round.
        stage.host().options.language = each.language;
        stage.restart();
        stage.open("GameAdLayer");
        const auto& caption = dynamic_cast<Text&>(stage.node("display/label"));
        EXPECT_EQ(caption.getString(), each.caption);
        EXPECT_EQ(caption.getStyle().fontName.empty(), each.defaultFont);
    }
}

using StubScreenTest = GameTest;

TEST_F(StubScreenTest, TheCoinSlotZoomsInFromItsPointAndTheGameMachineShowsNothing)
{
    stage.open("CoinInsertLayer");
    // The screen has not settled, so this node is still growing. It starts to the left of and
    // above its final place, {320, 368}, and the same reference serves for both readings.
    const Node& front = stage.node("CoinInsertLayer.csb/front");
    // One frame into the zoom, it is small and near the point that it grows from.
    EXPECT_LT(front.getScale(), 0.5f);
    EXPECT_LT(front.getPosition().x, 260);
    EXPECT_GT(front.getPosition().y, 409);
    stage.wait(0.1);
    EXPECT_FLOAT_EQ(front.getScale(), 1);
    EXPECT_EQ(front.getPosition(), (Point{320, 368}));

    stage.open("GameMachineLayer");
    EXPECT_EQ(topView(), "GameMachineLayer");
    EXPECT_TRUE(GameScene::current()->getObjectLayers().back()->getChildren().empty());
}

} // namespace
