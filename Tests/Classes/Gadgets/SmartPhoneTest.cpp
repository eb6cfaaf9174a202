/*
 * Plays the phone screen by taps on named nodes and compares what then shows: the locked pattern
 * panel, the icons of an unlocked phone, the download of the second game and the panel's error
 * message. Progress flags are set before the phone is opened, since they decide whether the lock
 * panel is there at all. Where a finger would be slow or awkward, a test calls the layer or sets
 * the panel's nodes directly. The last test needs no screen and checks the angle function alone.
 */
#include "Classes/Gadgets/PassCodeDisplay.h"
#include "Classes/Gadgets/SmartPhoneLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Tests/Support/GameTest.h"

namespace {

class SmartPhoneTest : public GameTest {
protected:
    // currentScale is static, so it outlives a phone and also a test. Without this reset, the
    // marks left by one test would be the starting marks of the next, whatever order they run in.
    void SetUp() override { PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE; }

    /// Which of a pattern button's two marks show: "1", "2", or none.
    std::string marks(int button) const
    {
        const std::string path = "PassCodeDisplay.csb/" + std::to_string(button) + "/";
        return std::string(shows(path + "1") ? "1" : "") + (shows(path + "2") ? "2" : "");
    }
};

TEST_F(SmartPhoneTest, ThePatternCyclesEachButtonThroughItsThreeMarksAndKeepsThemForTheNextPhone)
{
    stage.open("SmartPhoneLayer");
    stage.settle();
    // The prompt is drawn on the panel, over the phone and inside the play area.
    EXPECT_TRUE(shows("PassCodeDisplay.csb/label"));
    const Rect prompt = stage.node("PassCodeDisplay.csb/label").getWorldBox();
    EXPECT_GT(prompt.y, ObjectLayer::PLAY_AREA_BOTTOM);
    EXPECT_LT(prompt.y + prompt.height, ObjectLayer::PLAY_AREA_BOTTOM + ObjectLayer::PLAY_AREA.height);
    EXPECT_EQ(dynamic_cast<Text&>(stage.node("PassCodeDisplay.csb/label")).getString(), "It’s locked.");
    EXPECT_EQ(marks(5), "1");
    effects();
    std::vector<std::string> seen;
    // Four taps on a cycle of three: the fourth shows that the cycle wraps, and it leaves the
    // button on "2", which differs from the "1" it began with.
    for (int tap = 0; tap < 4; ++tap) {
        press("PassCodeDisplay.csb/5");
        seen.push_back(marks(5));
    }
    EXPECT_THAT(seen, ElementsAre("2", "", "1", "2"));
    EXPECT_THAT(effects(), ElementsAre("vanity_btn.mp3", "vanity_btn.mp3", "vanity_btn.mp3", "vanity_btn.mp3"));
    // Only the tapped button moves on; its neighbour still has its first mark.
    EXPECT_EQ(marks(4), "1");

    // Nothing opens the phone, and the lock keeps the games from the finger.
    stage.tap("SmartPhoneLayer.csb/front/icon2");
    stage.settle();
    EXPECT_EQ(topView(), "SmartPhoneLayer");
    EXPECT_FALSE(isComplete(PHONE_UNLOCKED));

    press("footer/back");
    stage.open("SmartPhoneLayer");
    stage.settle();
    // A phone that started over would show "1" here.
    EXPECT_EQ(marks(5), "2");
}

TEST_F(SmartPhoneTest, AnUnlockedPhoneOpensTheFirstGameAndAsksForThePasswordBeforeTheSecond)
{
    completed({PHONE_UNLOCKED});
    stage.open("SmartPhoneLayer");
    stage.settle();
    // The status bar runs along the phone's top, drawn over everything else on it.
    auto& phone = *GameScene::current()->getObjectLayers().back();
    const Node& statusBar = stage.node("StatusBar.csb");
    EXPECT_EQ(phone.getChildren().back().get(), &statusBar);
    // The box's y is its lower edge and grows upwards, so the bar begins 30 below the top of the
    // play area.
    EXPECT_EQ(statusBar.getWorldBox().y, ObjectLayer::PLAY_AREA_BOTTOM + ObjectLayer::PLAY_AREA.height - 30);
    EXPECT_EQ(stage.find("PassCodeDisplay.csb"), nullptr);
    auto& label = dynamic_cast<ImageView&>(stage.node("front/icon2/label"));
    EXPECT_EQ(label.getTextureFile(), "title_en_1.png");
    EXPECT_FLOAT_EQ(label.getScale(), 0.44f);
    EXPECT_FLOAT_EQ(stage.node("front/icon3/label").getScale(), 0.35f);

    press("front/icon3");
    EXPECT_EQ(topView(), "SmartPhoneLayer");
    EXPECT_TRUE(shows("StoreInput.csb/front"));
    // A tap beside the card closes the password prompt, and the first game is tried only once the
    // prompt is gone.
    stage.tap(Point{320, 900});
    stage.settle();
    EXPECT_EQ(stage.find("StoreInput.csb"), nullptr);

    press("front/icon2");
    ASSERT_EQ(topView(), "GameLayer");
}

TEST_F(SmartPhoneTest, AfterItsInstallationTheSecondIconIsWhiteAndOpensTheSecondGame)
{
    completed({PHONE_UNLOCKED});
    stage.open("SmartPhoneLayer");
    stage.settle();
    auto* phone = dynamic_cast<SmartPhoneLayer*>(GameScene::current()->getObjectLayers().back().get());
    ASSERT_NE(phone, nullptr);
    // Starts the download directly, without going through the password prompt.
    phone->startInstall();
    stage.wait(3);
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_TRUE(shows("front/gauge"));
    EXPECT_EQ(stage.node("front/icon3").getColor(), (Color{128, 128, 128, 255})) << "greyed while it downloads";
    // A percent every 0.04 s from 1.2 s on.
    const std::string percent = dynamic_cast<Text&>(stage.node("gauge/%")).getString();
    ASSERT_EQ(percent.back(), '%');
    // At 3 s the count has run for 1.8 s, and 1.8 / 0.04 is 45; the tolerance takes up a frame or
    // two of difference.
    EXPECT_NEAR(std::stoi(percent), 46, 2) << percent;
    // The count ends at about 1.2 + 100 * 0.04 = 5.2 s, so at 7 s the gauge has had time to go and
    // the icon to turn white.
    stage.wait(4);
    const Node& icon = stage.node("front/icon3");
    EXPECT_EQ(icon.getColor(), Colors::WHITE);
    EXPECT_EQ(icon.getOpacity(), OPAQUE);
    EXPECT_FALSE(stage.node("front/gauge").isVisible());
    press("front/icon3");
    EXPECT_EQ(topView(), "GameLayer");
}

TEST_F(SmartPhoneTest, AWrongPatternSaysSoAndLeavesEveryButtonFreeWithItsStrokeShrunkToADot)
{
    stage.open("SmartPhoneLayer");
    stage.settle();
    // The panel is the parent of its loaded layout. A cast to a reference throws on a wrong type,
    // so the test fails here and not later on a null pointer.
    auto& panel = dynamic_cast<PassCodeDisplay&>(*stage.node("PassCodeDisplay.csb").getParent());
    // A pattern drawn through two buttons: their strokes shown, long and turned, and the buttons passed.
    for (const auto* button : {"1", "5"}) {
        auto& passed = dynamic_cast<Widget&>(stage.node(std::string("PassCodeDisplay.csb/") + button));
        passed.setTouchEnabled(false);
        Node& stroke = *passed.child("bar");
        stroke.setOpacity(OPAQUE);
        stroke.setRotation(45);
    }
    // The count comes from the state of the buttons, so setting them by hand is enough to stand
    // for a drawn pattern.
    EXPECT_EQ(panel.getPatternCount(), 2);

    panel.showErrorMessage();
    auto& message = dynamic_cast<Text&>(stage.node("PassCodeDisplay.csb/label"));
    EXPECT_EQ(message.getString(), "not matched.");
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_EQ(stage.node("PassCodeDisplay.csb/1/ring").getColor(), (Color{255, 0, 0, 255}));
    // The message holds the input block while it stands; by 1.7 s the prompt, the colours and the
    // buttons must all be back.
    stage.wait(1.7);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_EQ(message.getString(), "It’s locked.");
    EXPECT_EQ(panel.getPatternCount(), 0);
    for (int button = 1; button <= PassCodeDisplay::BUTTONS; ++button) {
        SCOPED_TRACE(button);
        const std::string path = "PassCodeDisplay.csb/" + std::to_string(button) + "/";
        const Node& stroke = stage.node(path + "bar");
        // Ready to grow from its button again: a dot wide, upright and shown, the height of a stroke.
        EXPECT_NEAR(stroke.getWorldBox().width, 1.4f, 0.01f);
        EXPECT_NEAR(stroke.getWorldBox().height, 14, 0.01f);
        EXPECT_EQ(stroke.getRotation(), 0);
        EXPECT_EQ(stroke.getOpacity(), OPAQUE);
        EXPECT_EQ(stage.node(path + "ring").getColor(), (Color{0, 161, 255, 255}));
    }
}

TEST(PassCodeDisplayTest, AnglesRunClockwiseFromTheLeft)
{
    const Point b{100, 100};
    // The angle tells where a lies as seen from b, with y upwards: left is 0, above 90, right 180
    // and below 270. The point up and to the right, {200, 200}, falls halfway between 90 and 180,
    // at 135.
    for (const auto& [a, degrees] : std::vector<std::pair<Point, float>>{
             {{200, 100}, 180}, {{100, 200}, 90}, {{100, 0}, 270}, {{0, 100}, 0}, {{200, 200}, 135}}) {
        EXPECT_NEAR(PassCodeDisplay::getAngle(a, b), degrees, 1e-3) << a.x << ", " << a.y;
    }
}

} // namespace
