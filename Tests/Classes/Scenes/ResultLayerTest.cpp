/*
 * Checks the panel that shows the player's time, touches and hints at the end of the game and then
 * resets them. The fixture saves known values first, then the tests open the panel, tap through it
 * or skip it, and compare both the texts shown and the saved counts.
 */
#include "Classes/Scenes/ResultLayer.h"
#include "Classes/Manager/DataManager.h"
#include "Tests/Support/GameTest.h"

namespace {

class ResultLayerTest : public GameTest {
protected:
    ResultLayerTest()
    {
        // Shown as 1:06:40, since 4000 seconds are 3600 + 6 * 60 + 40.
        data().saveTime(4000);
        data().saveTouchCount(321);
        data().saveHintCount(4);
        // The panel is shown over the title, whose invitation would come up over it.
        data().saveLineAt();
    }
    std::string value(const std::string& name) const
    {
        return dynamic_cast<Text&>(stage.node("ResultLayer.csb/" + name)).getString();
    }
    std::array<int, 3> counts() const { return {data().getTime(), data().getTouchCount(), data().getHintCount()}; }
    // The panel is the parent of its layout's root node, so it is reached from there.
    ResultLayer& panel() const { return dynamic_cast<ResultLayer&>(*stage.node("ResultLayer.csb").getParent()); }
    static DataManager& data() { return *DataManager::getInstance(); }
};

TEST_F(ResultLayerTest, UntilItIsShownItIsNeitherSeenNorInTheWay)
{
    stage.open("ClearScene");
    stage.wait(2);
    // The panel is already part of the scene here, but fully transparent, and it must let touches
    // pass.
    EXPECT_EQ(stage.node("ResultLayer.csb").getOpacity(), TRANSPARENT);
    EXPECT_FALSE(shows("ResultLayer.csb/skip") || shows("ResultLayer.csb/ok"));
    EXPECT_FALSE(panel().isShown() || panel().isTouchActive() || panel().isClosed());
    Touch anywhere;
    anywhere.location = {506, 76};
    EXPECT_FALSE(panel().onTouchBegan(anywhere));
    EXPECT_EQ(counts(), (std::array{4000, 321, 4}));
}

TEST_F(ResultLayerTest, RevealsOneValuePerTapAfterTheDrumRoll)
{
    stage.open("ResultLayer");
    stage.wait(5);
    // By now the title beneath would take a tap anywhere to start the game.
    dynamic_cast<Widget&>(stage.node("fade")).setTouchEnabled(false);
    // This tap comes too early and must not reveal the time; the first tap after the next wait
    // does.
    stage.tap(Point{320, 200});
    EXPECT_NE(value("timeCount"), "1:06:40");
    stage.wait(0.6);
    // The order matters: each tap settles the next value, first the time, then the touches, then
    // the hints.
    for (const auto& [name, shown] : {std::pair{"timeCount", "1:06:40"}, {"touchCount", "321"}, {"hintCount", "4"}}) {
        effects();
        stage.tap(Point{320, 200});
        EXPECT_EQ(value(name), shown);
        EXPECT_THAT(effects(), ElementsAre(Sound::DRUM_ROLL_END));
        stage.settle();
    }
    // With all three values shown, the panel takes no more taps, and only its button is left to
    // close it.
    EXPECT_FALSE(panel().isTouchActive());
    EXPECT_THAT(effects(), Contains(Sound::CLAP));
    EXPECT_FALSE(shows("ResultLayer.csb/skip"));

    stage.wait(1);
    press("ResultLayer.csb/ok");
    EXPECT_EQ(counts(), (std::array{0, 0, 0}));
    EXPECT_TRUE(panel().isClosed());
}

TEST_F(ResultLayerTest, SkippingZeroesTheCountsOnlyOnYes)
{
    stage.open("ResultLayer");
    stage.settle();
    press("ResultLayer.csb/skip");
    press("frame/No");
    EXPECT_EQ(counts(), (std::array{4000, 321, 4}));

    press("ResultLayer.csb/skip");
    stage.tap("frame/Yes");
    // The counts are already zero at this point, but the panel is still closing and holds input
    // until the later check.
    stage.wait(1.1);
    EXPECT_EQ(counts(), (std::array{0, 0, 0}));
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_FALSE(panel().isClosed());
    stage.wait(1.5);
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_TRUE(panel().isClosed());
}

} // namespace
