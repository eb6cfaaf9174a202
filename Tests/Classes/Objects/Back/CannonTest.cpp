/*
 * Fires the cannon by tapping named nodes and checks the pictures, sounds and inventory along the
 * way. The first test follows the opening shot moment by moment and then collects the coin; the
 * second starts from saved progress with that shot done and the game escaped, and follows the
 * gingerbread man from the cannon to the tree. Both reopen the views at the end, to see that what
 * was taken does not come back.
 */
#include "Classes/Manager/SoundManager.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Tests/Support/GameTest.h"

namespace {

class CannonTest : public GameTest {
protected:
    std::string slotPicture(int slot) const
    {
        // The cast is to a reference, so a slot whose picture is not an ImageView throws instead
        // of returning an empty name.
        return dynamic_cast<ImageView&>(stage.node("item" + std::to_string(slot) + "/itemImage")).getTextureFile();
    }
    int sparks() const
    {
        // Looks at direct children of the front node; a particle system nested deeper would not be
        // counted.
        const auto& children = stage.node("Cannon.csb/front").getChildren();
        return static_cast<int>(std::ranges::count_if(
            children, [](const auto& child) { return dynamic_cast<Engine::ParticleSystem*>(child.get()) != nullptr; }));
    }
};

} // namespace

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
    EXPECT_EQ(slotPicture(2), "Match.jpg.png");
    // A bare tap leaves the scene running, so it can be looked at on the way: sparks at 1 s, a
    // burnt fuse at 2.5 s, full darkness at 3.2 s.
    stage.tap("Cannon.csb/front/fuse");
    stage.wait(1);
    EXPECT_EQ(sparks(), 1) << "the fuse sparks";
    EXPECT_EQ(slotPicture(2), "MatchBox.jpg.png") << "the match has burnt out";
    stage.wait(1.5);
    EXPECT_EQ(sparks(), 0);
    EXPECT_EQ(stage.node("Cannon.csb/front/fuse").getOpacity(), TRANSPARENT) << "the fuse has burnt away";
    stage.wait(0.7);
    EXPECT_EQ(stage.node("front/black").getOpacity(), OPAQUE);
    EXPECT_TRUE(shows("Cannon.csb/front/ball")) << "the ball bursts in the dark";
    stage.settle();
    EXPECT_THAT(effects(), ElementsAre(Sound::FUSE, Sound::BOMB, Sound::BOMB, Sound::BOMB, Sound::BOMB, Sound::BOMB));
    EXPECT_FALSE(shows("Cannon.csb/front/ball"));
    EXPECT_TRUE(shows("Cannon.csb/front/decoration"));
    EXPECT_TRUE(shows("Cannon.csb/front/coin")) << "it lies in front of the cannon";

    // With the match still in hand, the silence that follows can't be put down to a missing item.
    ASSERT_TRUE(isSelected(ITEM_MATCH));
    press("Cannon.csb/front/fuse");
    EXPECT_THAT(effects(), IsEmpty()) << "the fuse is gone";

    // The coin shows in the wider view as well and is picked up from there, so both views must
    // drop it afterwards.
    press("footer/back");
    press("front/coin");
    stage.wait(0.1);
    EXPECT_THAT(stage.bar(), Contains(ITEM_CANNON_COIN));
    stage.settle();
    press("itemViewLayer/close");
    stage.open("CannonView");
    EXPECT_FALSE(shows("front/coin"));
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
    // The fuse that burnt away in the first shot is back for the second, with the gingerbread man
    // waiting.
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
    // The find is recorded within 0.1 s of the tap, before the scene has settled.
    EXPECT_TRUE(isGot(GINGER_ON_TREE));
    stage.settle();
    press("itemViewLayer/close");
    stage.open("TreeStar");
    EXPECT_FALSE(shows("TreeStar.csb/front/bonus"));
}
