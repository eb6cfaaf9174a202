/*
 * Checks the bar of items, the gingerbread hunt and the item view that opens on a pick-up, all
 * inside a running game scene. Items are given, used and selected through the fixture's helpers,
 * and the results are read from the bar's slots, the nodes on the stage and the sounds played.
 * Effects hands over the sounds since its last call, so a bare call drops those that came before
 * the step under test.
 */
#include "Classes/Items/ItemViewLayer.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Scenes/BonusListLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ItemListLayer.h"
#include "Tests/Support/GameTest.h"

using HeaderTest = GameTest;

TEST_F(HeaderTest, TheBarFillsItsFirstGapButNeverHoldsAnItemTwice)
{
    stage.enterRoom();
    holding({ITEM_STAR, ITEM_KEY, ITEM_FOOT});
    select(ITEM_KEY);
    useItem(ITEM_KEY);
    EXPECT_TRUE(isSelected(ITEM_NONE));
    giveItem(ITEM_FOOT);
    // The used key leaves its slot empty and nothing moves up. The second ITEM_FOOT changes
    // nothing, and the bread then takes the gap at the second slot.
    EXPECT_THAT(stage.bar(), ElementsAre(ITEM_STAR, 0, ITEM_FOOT, 0, 0, 0));
    giveItem(ITEM_BREAD);
    EXPECT_THAT(stage.bar(), ElementsAre(ITEM_STAR, ITEM_BREAD, ITEM_FOOT, 0, 0, 0));

    // A gingerbread man is never carried, even one that the table holds as found and not used.
    ItemManager::getInstance()->getItem(GINGER_IN_FIREPLACE)->obtainItem();
    CsvManager::getInstance()->saveAll();
    stage.restart();
    stage.enterRoom();
    // After a restart the bar is filled from the saved state: without gaps, without the used key
    // and not in the order of picking up.
    EXPECT_THAT(stage.bar(), ElementsAre(ITEM_BREAD, ITEM_FOOT, ITEM_STAR, 0, 0, 0));
}

TEST_F(HeaderTest, ClaimsNoTouchWhileHidden)
{
    // The bonus list is on show once the escape is complete, and the last check needs it.
    completed({ESCAPED});
    stage.enterRoom();
    auto* game = GameScene::current();
    game->hiddenButtons();
    Touch onStoryWindow;
    onStoryWindow.location = {320, 100};
    // A result of false leaves the touch to whatever lies beneath the hidden bars.
    EXPECT_FALSE(game->getItemListLayer()->onTouchBegan(onStoryWindow));
    EXPECT_FALSE(game->getBonusListLayer()->onTouchBegan(onStoryWindow));
}

TEST_F(HeaderTest, TheEighthManEndsTheHuntEvenIfTheGameStopsRightAfterHim)
{
    // The first pass lets the game run on after the last man; the second restarts it there, so the
    // reopened scene must find the hunt complete and end it by itself.
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped);
        completed({ESCAPED});
        ProgressManager::getInstance()->resetGingerBread();
        stage.enterRoom();
        effects();
        for (int found = 1; found <= BonusListLayer::TARGET; ++found) {
            // Relies on the men's item types following one another: the first is
            // GINGER_IN_FIREPLACE, the third GINGER_IN_FIREPLACE + 2.
            GameScene::current()->getBonusListLayer()->addGinger(
                static_cast<ItemType>(GINGER_IN_FIREPLACE + found - 1));
            EXPECT_EQ(dynamic_cast<ImageView&>(stage.node("BonusListLayer.csb/layer/label")).getTextureFile(),
                      "number_" + std::to_string(found) + ".png");
            EXPECT_THAT(effects(), ElementsAre(Sound::ITEM_GET));
            // Leaves before any wait, so that the restart comes right after the last man.
            if (found == BonusListLayer::TARGET)
                break;
            stage.wait(1.5);
            press("itemViewLayer/close");
        }
        if (stopped) {
            stage.restart();
            stage.open("GameScene");
            stage.wait(2.1);
        }
        EXPECT_FALSE(shows("header"));
        // The music fades out over two seconds.
        const float volume = stage.host().musicVolume;
        // An even fade would be at 55 percent after 0.9 of its two seconds, well under the 70
        // allowed. The scene changes soon after, while the music is still fading.
        stage.wait(0.9);
        EXPECT_LT(stage.host().musicVolume, volume * 0.7f);
        EXPECT_TRUE(stage.isBlocked());
        EXPECT_EQ(stage.scene(), "GameScene");
        stage.wait(0.2);
        EXPECT_EQ(stage.scene(), "ClearScene");
    }
}

TEST_F(HeaderTest, APickUpShowsTheItemWithItsSoundUnlessAViewIsOpenAlready)
{
    stage.enterRoom();
    effects();
    giveItem(ITEM_KEY);
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_THAT(effects(), ElementsAre(Sound::ITEM_GET));
    giveItem(ITEM_STAR);
    stage.settle();
    // The star came while the key's view was open: it goes into the bar, but opens no second view
    // and makes no sound.
    EXPECT_EQ(std::ranges::count_if(currentSceneLayer()->getChildren(),
                                    [](const auto& child) { return dynamic_cast<ItemViewLayer*>(child.get()); }),
              1);
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_THAT(stage.bar(), ElementsAre(ITEM_KEY, ITEM_STAR, 0, 0, 0, 0));
}

TEST_F(HeaderTest, AFirstTapSelectsAnItemAndASecondShowsIt)
{
    stage.enterRoom();
    holding({ITEM_KEY, ITEM_STAR});
    effects();
    stage.tapSlot(ITEM_STAR);
    EXPECT_TRUE(isSelected(ITEM_STAR));
    // The selected item is drawn in full and the other is dimmed.
    EXPECT_EQ(stage.node("item2/itemImage").getOpacity(), OPAQUE);
    EXPECT_EQ(stage.node("item1/itemImage").getOpacity(), 64);
    EXPECT_THAT(effects(), ElementsAre(Sound::YES_BTN));
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());

    // A finger that slides off the slot before it lifts counts too.
    const Point slot = stage.node("item2").getWorldBox().center();
    stage.touch(TouchPhase::Began, slot);
    stage.touch(TouchPhase::Moved, slot + Point{0, -150});
    stage.touch(TouchPhase::Ended, slot + Point{0, -150});
    stage.settle();
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
    EXPECT_THAT(effects(), IsEmpty());
}
