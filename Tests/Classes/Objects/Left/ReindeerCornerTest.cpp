#include "Classes/Manager/SoundManager.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Support/GameTest.h"

namespace {

using ReindeerTest = GameTest;

constexpr auto HUT_DEER = "ReindeerView.csb/front/deer";

class ReindeerCornerTest : public GameTest {
protected:
    bool takesTaps(const std::string& path) const
    {
        return dynamic_cast<const Widget&>(stage.node(path)).isTouchEnabled();
    }
};

using CornTest = ReindeerCornerTest;

// The hut's gate holds by two screws that only the driver takes out, one at a time and across visits; the second
// brings the gate down, uses the driver up and leads back to the hut, which now lets the player reach the reindeer.
TEST_F(CornTest, TheDriverTakesTheScrewsOutOneAtATimeAndTheSecondLetsTheGateDown)
{
    stage.open("ReindeerView");
    EXPECT_TRUE(shows("ReindeerView.csb/front/star"));
    EXPECT_FALSE(takesTaps(HUT_DEER));
    EXPECT_FALSE(shows("ReindeerView.csb/front/break"));
    press("front/corn");

    select(ITEM_HAMMER);
    effects();
    press("Corn.csb/front/1");
    EXPECT_TRUE(shows("Corn.csb/front/1"));
    EXPECT_THAT(effects(), Not(Contains(Sound::SCWREW)));

    select(ITEM_DRIVER);
    press("Corn.csb/front/1");
    EXPECT_THAT(effects(), Contains(Sound::SCWREW));
    press("footer/back");
    EXPECT_FALSE(shows("ReindeerView.csb/front/1"));
    EXPECT_TRUE(shows("ReindeerView.csb/front/2"));

    press("front/corn");
    EXPECT_FALSE(takesTaps("Corn.csb/front/1")) << "the screw that is out stays out";
    ASSERT_TRUE(isSelected(ITEM_DRIVER)) << "the driver stays in the bar between the screws";
    stage.tap("Corn.csb/front/2");
    stage.wait(0.9);
    EXPECT_TRUE(stage.isBlocked()) << "the gate comes down untouched";
    stage.wait(0.2);
    EXPECT_EQ(topView(), "ReindeerView");
    EXPECT_TRUE(isUsed(ITEM_DRIVER));
    EXPECT_THAT(stage.bar(), Not(Contains(ITEM_DRIVER)));
    EXPECT_THAT(effects(), Contains(Sound::GREATE));
    EXPECT_FALSE(shows("ReindeerView.csb/front/2"));
    EXPECT_TRUE(shows("ReindeerView.csb/front/break"));
    EXPECT_TRUE(takesTaps(HUT_DEER));

    press("footer/back");
    press("footer/left");
    EXPECT_TRUE(shows("HomeLayer.csb/left/corn"));
    stage.open("Corn");
    EXPECT_TRUE(shows("Corn.csb/front/gate")) << "the gate stays down";
    EXPECT_FALSE(shows("HomeLayer.csb/left/1") || shows("HomeLayer.csb/left/2"));
}

// Held down, the hut's doorbell shows what the sleepwalker wishes for, first the recorder and then the driver; lifted,
// it shows nothing.
TEST_F(ReindeerCornerTest, TheDoorbellShowsAWishOnlyWhileItIsHeld)
{
    constexpr auto BELL = "ReindeerView.csb/front/action_";
    constexpr auto RECORDER_WISH = "ReindeerView.csb/front/action_2";
    for (const bool recorderUsed : {false, true}) {
        SCOPED_TRACE(recorderUsed ? "after the recorder" : "before the recorder");
        if (recorderUsed)
            used({ITEM_RECORDER});
        stage.open("ReindeerView");
        EXPECT_EQ(shows("ReindeerView.csb/front/girl"), recorderUsed)
            << "the recorder sends the girl sleepwalking here";
        const Point bell = stage.node(BELL).getWorldBox().center();
        for (const auto phase : {TouchPhase::Began, TouchPhase::Moved}) {
            stage.touch(phase, bell);
            EXPECT_EQ(shows(RECORDER_WISH), !recorderUsed);
            EXPECT_EQ(shows(BELL), recorderUsed);
        }
        stage.touch(TouchPhase::Ended, bell);
        EXPECT_FALSE(shows(RECORDER_WISH) || shows(BELL));
    }

    // Nor while the memo pad slides in over it.
    setMemoPadSliding(true);
    stage.touch(TouchPhase::Began, stage.node(BELL).getWorldBox().center());
    setMemoPadSliding(false);
    EXPECT_FALSE(shows(BELL));
}

// In the second round the reindeer has run off. The cork gun fires only once it is loaded; after the shot each new
// close-up shows the target again until the reindeer is back, while the hut already has it down, and the reindeer
// brings a gingerbread man.
TEST_F(ReindeerTest, TheGunFiresOnlyLoadedAndTheTargetStandsInEachNewCloseUpUntilTheReindeerIsBack)
{
    completed({ESCAPED});
    used({ITEM_DRIVER});
    holding({ITEM_STAR});
    stage.open("Reindeer");
    select(ITEM_GUN);
    press("Reindeer.csb/front");
    EXPECT_FALSE(isUsed(ITEM_GUN)) << "the gun is not loaded";

    used({ITEM_CORK});
    select(ITEM_GUN);
    effects();
    stage.tap("Reindeer.csb/front");
    stage.wait(3.1);
    EXPECT_TRUE(isUsed(ITEM_GUN));
    EXPECT_THAT(effects(), ElementsAre(Sound::CRACKER, Sound::GREATE));
    EXPECT_FALSE(shows("Reindeer.csb/front/obj"));

    stage.open("Reindeer");
    EXPECT_TRUE(shows("Reindeer.csb/front/obj"));
    EXPECT_FALSE(shows("Reindeer.csb/front/deer"));
    stage.open("ReindeerView");
    EXPECT_FALSE(shows("ReindeerView.csb/front/obj"));
    EXPECT_FALSE(shows(HUT_DEER));
    EXPECT_FALSE(shows("ReindeerView.csb/front/star")) << "the star has been taken";
    stage.open("Castle");
    EXPECT_FALSE(shows("Castle.csb/front/deer"));

    completed({REINDEER_RETURNED});
    stage.open("ReindeerView");
    EXPECT_TRUE(shows(HUT_DEER) && shows("ReindeerView.csb/front/bonus"));
    press(HUT_DEER);
    EXPECT_TRUE(shows("Reindeer.csb/front/deer"));
    EXPECT_FALSE(shows("Reindeer.csb/front/obj"));
    press("Reindeer.csb/front/bonus");
    EXPECT_TRUE(isGot(GINGER_ON_REINDEER));
    stage.settle();
    press("itemViewLayer/close");
    press("footer/back");
    ASSERT_EQ(topView(), "ReindeerView");
    EXPECT_FALSE(shows("ReindeerView.csb/front/bonus"));
}

} // namespace
