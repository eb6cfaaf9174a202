#include "Classes/Manager/SoundManager.h"
#include "Tests/Support/GameTest.h"

using CannonTest = GameTest;

TEST_F(CannonTest, TheMatchBurstsTheBallOnceAndTheCoinDrops)
{
    stage.open("CannonView");
    EXPECT_FALSE(shows("front/coin"));
    press("front/cannon");
    EXPECT_FALSE(shows("Cannon.csb/front/coin"));
    select(ITEM_MATCH_BOX);
    press("Cannon.csb/front/fuse");
    EXPECT_FALSE(isComplete(CANNON_FIRED));

    select(ITEM_MATCH);
    effects();
    stage.tap("Cannon.csb/front/fuse");
    stage.wait(3.2);
    EXPECT_EQ(stage.node("front/black").getOpacity(), OPAQUE);
    EXPECT_TRUE(shows("Cannon.csb/front/ball")) << "the ball bursts in the dark";
    stage.settle();
    EXPECT_THAT(effects(), ElementsAre(Sound::FUSE, Sound::BOMB, Sound::BOMB, Sound::BOMB, Sound::BOMB, Sound::BOMB));
    EXPECT_FALSE(shows("Cannon.csb/front/ball"));
    EXPECT_TRUE(shows("Cannon.csb/front/decoration"));
    EXPECT_TRUE(shows("Cannon.csb/front/coin")) << "it lies in front of the cannon";

    ASSERT_TRUE(isSelected(ITEM_MATCH));
    press("Cannon.csb/front/fuse");
    EXPECT_THAT(effects(), IsEmpty()) << "the fuse is gone";

    press("footer/back");
    press("front/coin");
    stage.wait(0.1);
    EXPECT_THAT(stage.bar(), Contains(ITEM_CANNON_COIN));
    press("itemViewLayer/close");
    press("front/cannon");
    EXPECT_FALSE(shows("Cannon.csb/front/coin"));
}

TEST_F(CannonTest, TheSecondShotLandsTheGingerbreadManInTheTree)
{
    used({ITEM_LEVER, ITEM_STAR});
    completed({CANNON_FIRED, ESCAPED});
    stage.open("Tree");
    press("front/tree");
    EXPECT_FALSE(shows("TreeStar.csb/front/bonus"));
    press("footer/back");

    press("Tree.csb/front/cannon");
    press("CannonView.csb/front/cannon");
    EXPECT_TRUE(shows("Cannon.csb/front/fuse") && shows("Cannon.csb/front/bonus"));
    select(ITEM_MATCH_2);
    effects();
    press("Cannon.csb/front/fuse");
    EXPECT_THAT(effects(), ElementsAre(Sound::FUSE, Sound::BOMB, Sound::DHUKUSHI));
    EXPECT_FALSE(shows("Cannon.csb/front/bonus"));

    press("footer/back");
    press("footer/back");
    EXPECT_FALSE(shows("Tree.csb/front/obj"));
    EXPECT_TRUE(shows("Tree.csb/front/bonus"));
    press("front/tree");
    press("TreeStar.csb/front/bonus");
    stage.wait(0.1);
    EXPECT_TRUE(isGot(GINGER_ON_TREE));
}
