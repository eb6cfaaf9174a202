#include "Tests/Support/GameTest.h"

namespace {

/// Starts in the room, facing the right wall.
class DoorTest : public GameTest {
protected:
    void SetUp() override
    {
        stage.enterRoom();
        press("footer/right");
    }

    /// Fits the foot and turns away, so that the nutcracker walks off.
    void sendTheNutcrackerAway()
    {
        press("right/door");
        press("front");
        select(ITEM_FOOT);
        press("front");
        press("footer/back");
        press("footer/back");
        press("footer/right");
        press("footer/left");
    }

    void solveTheLock()
    {
        for (const auto* button : {"3", "1", "2", "2", "1", "3"})
            press(std::string("DoorInput.csb/front/") + button);
    }
};

TEST_F(DoorTest, TheNutcrackerTakesOnlyHisFootAndStaysUntilTheRoomTurns)
{
    EXPECT_TRUE(shows("right/doll"));
    EXPECT_FALSE(shows("right/foot"));
    press("right/door");
    press("front/open");
    ASSERT_EQ(topView(), "NutCracker");
    EXPECT_FALSE(shows("NutCracker.csb/front/foot"));

    select(ITEM_KEY);
    press("front");
    EXPECT_FALSE(shows("NutCracker.csb/front/foot"));
    EXPECT_THAT(stage.bar(), Contains(ITEM_KEY));

    select(ITEM_FOOT);
    effects();
    press("front");
    EXPECT_THAT(effects(), ElementsAre("XXXXXXXXgreate.mp3"));
    EXPECT_TRUE(shows("NutCracker.csb/front/foot"));
    EXPECT_THAT(stage.bar(), Not(Contains(ITEM_FOOT)));

    // Back at the door he still stands there, now on both feet.
    press("footer/back");
    EXPECT_TRUE(shows("Door.csb/front/foot"));
    press("front/open");
    EXPECT_EQ(topView(), "NutCracker");
    EXPECT_TRUE(shows("NutCracker.csb/front/foot"));
    press("footer/back");
    press("footer/back");
    EXPECT_TRUE(shows("right/foot"));

    // He leaves while nobody looks: on the next turn that starts from another wall.
    press("footer/right");
    EXPECT_FALSE(shows("back/doll"));
    press("footer/left");
    EXPECT_TRUE(isComplete(NUTCRACKER_GONE));
    EXPECT_FALSE(shows("right/doll"));
    EXPECT_FALSE(shows("right/foot"));
}

TEST_F(DoorTest, OpensByItselfAfterItsLockAndLeadsOutOfTheCabin)
{
    sendTheNutcrackerAway();
    press("right/door");
    press("front/open");
    ASSERT_EQ(topView(), "DoorInput");
    solveTheLock();
    stage.wait(1.4);
    ASSERT_EQ(topView(), "Door");
    EXPECT_TRUE(stage.isBlocked());
    effects();
    // The lock's own block has gone 3.3 s after the last press; the door's holds while it swings, a second longer.
    stage.wait(2.3);
    stage.tap("footer/back");
    EXPECT_EQ(topView(), "Door");
    const auto swinging = stage.node("Door.csb/front/open").getOpacity();
    EXPECT_GT(swinging, TRANSPARENT);
    EXPECT_LT(swinging, OPAQUE) << "it swings slowly";
    stage.wait(0.7);
    EXPECT_THAT(effects(), Contains("door_open_old.mp3"));
    EXPECT_FALSE(stage.isBlocked());
    EXPECT_TRUE(shows("Door.csb/front/open"));

    // Come back later: the door shows shut, the first tap opens it and the second goes out.
    press("footer/back");
    press("right/door");
    EXPECT_FALSE(shows("Door.csb/front/open"));
    press("front/open");
    EXPECT_THAT(effects(), Contains("door_open.mp3"));
    EXPECT_TRUE(shows("Door.csb/front/open"));
    stage.host().calls.clear();
    const float musicVolume = stage.host().musicVolume;
    stage.tap("front/open");
    stage.wait(2);
    // Nothing interrupts the way out: the bars and the banners are gone and input is off.
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_FALSE(shows("footer/back"));
    std::vector<std::string> asked;
    for (const auto& call : stage.host().calls)
        asked.push_back(call.method);
    EXPECT_THAT(asked, testing::IsSupersetOf({"hideFooterBanner", "hideHeaderBanner"}));
    // Walking through the door as the music fades.
    EXPECT_GT(stage.node("Door.csb/front").getScale(), 1.2f);
    EXPECT_LT(stage.node("Door.csb/front").getScale(), 1.8f);
    EXPECT_LT(stage.host().musicVolume, musicVolume);
    EXPECT_FALSE(stage.host().music.empty());
    stage.wait(2.9);
    EXPECT_EQ(stage.scene(), "GameScene");
    stage.wait(3);
    EXPECT_EQ(stage.scene(), "ClearScene");
}

TEST_F(DoorTest, InTheSecondRoundTheOpenDoorLeadsNowhere)
{
    sendTheNutcrackerAway();
    completed({DOOR_UNLOCKED, DOOR_OPENED, ESCAPED});
    press("right/door");
    press("front/open");
    EXPECT_TRUE(shows("Door.csb/front/open"));
    effects();
    stage.tap("front/open");
    stage.wait(8);
    EXPECT_EQ(stage.scene(), "GameScene");
    EXPECT_EQ(topView(), "Door");
    EXPECT_THAT(effects(), IsEmpty()) << "further taps do nothing";
}

// A clear reached without the door leaves its lock for the second round: solved then, it swings open as before, and
// leads nowhere.
TEST_F(DoorTest, InTheSecondRoundTheDoorThatSwingsOpenLeadsNowhere)
{
    completed({NUTCRACKER_GONE, ESCAPED, DOOR_UNLOCKED});
    press("right/door");
    stage.settle();
    ASSERT_TRUE(shows("Door.csb/front/open"));
    stage.tap("front/open");
    stage.wait(8);
    EXPECT_EQ(stage.scene(), "GameScene");
    EXPECT_EQ(topView(), "Door");
}

} // namespace
