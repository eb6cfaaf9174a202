#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/GameTest.h"

namespace {

using RefrigeratorTest = GameTest;

constexpr auto DOOR = "RefrigeratorDoor.csb/front/open";
constexpr auto BOTTOM = "RefrigeratorView.csb/front/open";
constexpr auto DRIVER = "RefrigeratorView.csb/front/match";
constexpr auto RABBIT = "RefrigeratorRabbit.csb/front";

// The door that swings open by itself takes no tap while it swings; once it was opened, a later visit finds it shut,
// and it takes one tap to open and another to look inside.
TEST_F(RefrigeratorTest, TheOuterDoorIgnoresTapsWhileItSwingsAndLaterOpensOnTheFirstTap)
{
    stage.open("RefrigeratorDoor");
    press(DOOR);
    ASSERT_EQ(topView(), "RefrigeratorDoorInput");

    completed({FRIDGE_DOOR_UNLOCKED});
    press("footer/back");
    effects();
    stage.wait(0.9);
    EXPECT_FALSE(shows(DOOR)) << "it waits a second";
    stage.wait(0.6);
    EXPECT_THAT(effects(), ElementsAre(Sound::DOOR_OPEN_OLD));
    stage.tap(DOOR);
    EXPECT_EQ(topView(), "RefrigeratorDoor");
    EXPECT_THAT(effects(), IsEmpty());
    stage.wait(2);
    EXPECT_TRUE(shows(DOOR));

    press("footer/back");
    stage.open("RefrigeratorDoor");
    stage.wait(1.5);
    EXPECT_FALSE(shows(DOOR));
    effects();
    stage.tap(DOOR);
    EXPECT_TRUE(stage.isBlocked()) << "a double tap does not go straight inside";
    stage.settle();
    EXPECT_TRUE(shows(DOOR));
    EXPECT_THAT(effects(), ElementsAre(Sound::DOOR_OPEN));
    press(DOOR);
    EXPECT_EQ(topView(), "RefrigeratorView");
}

// Going up to the ice box shuts the bottom drawer silently behind the player, and it stays shut on the way back.
TEST_F(RefrigeratorTest, TheIceBoxShutsTheOpenDrawerBelowWithoutASound)
{
    completed({FRIDGE_BOTTOM_UNLOCKED, FRIDGE_BOTTOM_OPENED});
    stage.open("RefrigeratorView");
    press(BOTTOM);
    ASSERT_TRUE(shows(BOTTOM) && shows(DRIVER));
    effects();
    press("RefrigeratorView.csb/front/top");
    EXPECT_EQ(topView(), "RefrigeratorTop");
    EXPECT_THAT(effects(), Not(Contains(Sound::REFRIGERATOR_OPEN)));
    press("footer/back");
    EXPECT_FALSE(shows(BOTTOM));
    EXPECT_FALSE(shows(DRIVER));
}

// Empty-handed, the rabbit sends the player away; the carrot buys the mouthpiece, and from then on it is content.
TEST_F(RefrigeratorTest, TheRabbitSulksUntilItHasTheCarrotAndThenStaysContent)
{
    stage.open("RefrigeratorView");
    EXPECT_FALSE(shows("RefrigeratorView.csb/front/carrot"));
    press("RefrigeratorView.csb/front/rabbit");
    stage.tap(RABBIT);
    stage.wait(0.5);
    EXPECT_TRUE(shows("RefrigeratorRabbit.csb/front/angry"));
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.6);
    EXPECT_EQ(topView(), "RefrigeratorView");

    press("RefrigeratorView.csb/front/rabbit");
    select(ITEM_CARROT);
    stage.tap(RABBIT);
    stage.wait(2.4);
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_THAT(stage.bar(), Contains(ITEM_CARROT));
    stage.wait(0.2);
    EXPECT_THAT(stage.bar(), testing::AllOf(Contains(ITEM_RECORDER_MOUTH), Not(Contains(ITEM_CARROT))));
    stage.settle();
    press("itemViewLayer/close");
    press("footer/back");
    EXPECT_TRUE(shows("RefrigeratorView.csb/front/carrot"));

    press("RefrigeratorView.csb/front/rabbit");
    EXPECT_TRUE(shows("RefrigeratorRabbit.csb/front/face") && shows("RefrigeratorRabbit.csb/front/carrot"));
    press(RABBIT);
    stage.wait(1.1);
    EXPECT_EQ(topView(), "RefrigeratorRabbit");
    EXPECT_FALSE(shows("RefrigeratorRabbit.csb/front/angry"));
}

} // namespace
