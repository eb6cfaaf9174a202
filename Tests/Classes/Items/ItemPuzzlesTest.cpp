/*
 * Tests the enlarged view of an item: using one item on another, opening things by tapping their
 * picture, and closing the view again. A test enters the room, opens an item from its slot,
 * selects a tool if one is needed and taps the picture, then compares the bar, the picture and the
 * sounds. Two parameterised suites run the same steps over a table of item pairs. Flags that
 * change how an item looks are set before the room is entered, and restarts show what has been
 * saved.
 */
#include "Classes/Scenes/BonusListLayer.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Storage/Disk.h"
#include "Tests/Support/GameTest.h"

namespace {

// A point on the picture in an open view, and the middle of the square whose light ChangeTest
// measures.
constexpr Point PICTURE{320, 568};

class ItemPuzzlesTest : public GameTest {
protected:
    // Selects the item and then taps its slot, which opens the view. It also serves for an item
    // that the test has not put in the bar beforehand.
    void view(ItemType item)
    {
        select(item);
        stage.tapSlot(item);
        stage.settle();
    }
    void tapPicture()
    {
        stage.tap(PICTURE);
        stage.settle();
    }
    std::string picture() const
    {
        // The picture is the child without a name; named children are passed over. Empty if the
        // view has no such child. A new child without a name, placed before the picture, would be
        // taken for it.
        for (const auto& child : stage.node("itemViewLayer").getChildren()) {
            if (child->getName().empty())
                return dynamic_cast<ImageView&>(*child).getTextureFile();
        }
        return "";
    }
    std::string firstSlotPicture() const
    {
        return dynamic_cast<ImageView&>(stage.node("item1/itemImage")).getTextureFile();
    }
};

// One row of the table: the item in the view, the item used on it, what the two become, the new
// picture, and the sounds in the order they are played.
struct Combination {
    ItemType shown, tool, result;
    const char* picture;
    std::vector<std::string> sounds;
};

class CombinationTest : public ItemPuzzlesTest, public testing::WithParamInterface<Combination> { };

TEST_P(CombinationTest, TradesBothItemsForTheResultButOnlyWithTheRightTool)
{
    const auto& [shown, tool, result, resultPicture, sounds] = GetParam();
    // This match belongs to the part of the game after the escape, so the flag must be there
    // before the room is entered.
    if (result == ITEM_MATCH_2)
        completed({ESCAPED});
    stage.enterRoom();
    holding({shown, tool, ITEM_KEY});
    view(shown);
    select(ITEM_KEY);
    tapPicture();
    // The key is the wrong tool. The wait gives a trade that starts late the time to show in the
    // bar.
    stage.wait(3);
    ASSERT_THAT(stage.bar(), ElementsAre(shown, tool, ITEM_KEY, 0, 0, 0));

    select(tool);
    // A stop halfway through the hand-over must not lose both items, so the item table is written once.
    int itemTableWrites = 0;
    // Counts a save of the table by the rename that ends in Item.csv; returning 0 lets the
    // operation go on. It is set up after the tool is selected, so only the trade is counted. The
    // counter is declared first because the spy refers to it and must not outlive it.
    const Engine::Disk::Interceptor spy([&](Engine::Disk::Operation operation, const std::filesystem::path& file) {
        itemTableWrites += operation == Engine::Disk::Operation::Rename && file.filename() == "Item.csv";
        return 0;
    });
    effects();
    tapPicture();
    stage.wait(0.1);
    EXPECT_EQ(effects(), sounds);
    EXPECT_EQ(itemTableWrites, 1);
    // The result stands in the first slot and the second is left empty; the key is not moved up.
    EXPECT_THAT(stage.bar(), ElementsAre(result, 0, ITEM_KEY, 0, 0, 0));
    EXPECT_EQ(picture(), resultPicture);
    press("itemViewLayer/close");
    stage.step();
    EXPECT_EQ(stage.find("itemViewLayer"), nullptr);

    stage.restart();
    // Read after a restart, so the trade must have been saved whole: both items used, the result
    // owned and still unused.
    EXPECT_TRUE(isUsed(shown) && isUsed(tool) && isGot(result) && !isUsed(result));
}

// Each test is named by the number of the shown item, so no two rows may show the same one. The
// recorder is listed twice, since either half can be used on the other.
INSTANTIATE_TEST_SUITE_P(
    Items, CombinationTest,
    testing::Values(
        Combination{ITEM_BANK, ITEM_HAMMER, ITEM_BANK_COIN, "Coin.jpg", {Sound::BREAK_GLASS, Sound::GREATE}},
        Combination{ITEM_MATCH_BOX, ITEM_CHILDS_MATCH_STICK, ITEM_MATCH, "Match.jpg", {Sound::GREATE}},
        Combination{ITEM_MATCH_BOX_2, ITEM_MATCH_STICK_2, ITEM_MATCH_2, "Match.jpg", {Sound::GREATE}},
        Combination{ITEM_RECORDER_BODY, ITEM_RECORDER_MOUTH, ITEM_RECORDER, "Recorder.jpg", {Sound::GREATE}},
        Combination{ITEM_RECORDER_MOUTH, ITEM_RECORDER_BODY, ITEM_RECORDER, "Recorder.jpg", {Sound::GREATE}},
        Combination{ITEM_WINE,
                    ITEM_CORK_SCREW,
                    ITEM_CORK,
                    "Cork.jpg",
                    {Sound::DHUKUSHI, Sound::DIAL, Sound::DIAL, Sound::DIAL, Sound::GREATE}}),
    [](const auto& info) { return std::to_string(info.param.shown); });

struct Change {
    ItemType shown, tool;
    /// From the tap to the moment when the old picture has faded out and the new one has not begun to show.
    double faded;
};

// GoogleTest finds this by its name and argument type, and prints the item's number for a failed
// row instead of the bytes of the struct.
void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.shown;
}

class ChangeTest : public ItemPuzzlesTest, public testing::WithParamInterface<Change> { };

// Halfway through a change the view shows its backdrop, never a dark square that a player takes for a fault.
TEST_P(ChangeTest, ThePictureFadesThroughTheBackdrop)
{
    const auto [shown, tool, faded] = GetParam();
    stage.enterRoom();
    holding({shown, tool});
    view(shown);
    select(tool);
    // A plain tap, as tapPicture() would settle and so run past the middle of the change.
    stage.tap(PICTURE);
    stage.wait(faded);
    // A square of 500 around the picture's middle, from 70 to 570 across and from 318 to 818 up. A
    // dark square would fail on the mean, and a plain light one on the spread.
    const Light light = lightIn({PICTURE.x - 250, PICTURE.y - 250, 500, 500});
    EXPECT_GT(light.mean, 90) << "as light as the backdrop";
    EXPECT_GT(light.spread, 12) << "the backdrop's picture, not a flat fill";
}

// The bank takes longer to reach its middle than the others, 1.5 s against 0.5 s.
INSTANTIATE_TEST_SUITE_P(Items, ChangeTest,
                         testing::Values(Change{ITEM_BANK, ITEM_HAMMER, 1.5},
                                         Change{ITEM_MATCH_BOX, ITEM_CHILDS_MATCH_STICK, 0.5},
                                         Change{ITEM_RECORDER_BODY, ITEM_RECORDER_MOUTH, 0.5}),
                         [](const auto& info) { return std::to_string(info.param.shown); });

TEST_F(ItemPuzzlesTest, SantasStickRelightsTheMatchThatTheCannonUsedUp)
{
    completed({CANNON_FIRED});
    stage.enterRoom();
    // Once the cannon has been fired, the same item appears as a box. The stick changes only its
    // picture: the bar holds ITEM_MATCH before and after, and the stick is used up.
    view(ITEM_MATCH);
    EXPECT_EQ(firstSlotPicture(), "MatchBox.jpg.png");
    select(ITEM_SANTAS_MATCH_STICK);
    tapPicture();
    press("itemViewLayer/close");
    EXPECT_THAT(stage.bar(), ElementsAre(ITEM_MATCH, 0, 0, 0, 0, 0));
    EXPECT_EQ(firstSlotPicture(), "Match.jpg.png");
}

TEST_F(ItemPuzzlesTest, TheMatchboxHoldsACoinOnlyAfterTheSecondShot)
{
    completed({ESCAPED});
    stage.enterRoom();
    view(ITEM_MATCH_BOX_2);
    tapPicture();
    // Drops the sounds of the first tap, so that the drawer sound can only come from the second,
    // which opens the box.
    effects();
    tapPicture();
    EXPECT_THAT(effects(), ElementsAre(Sound::DRAWER_OPEN));
    EXPECT_TRUE(shows("Match.csb/open"));
    EXPECT_FALSE(shows("Match.csb/coin"));
    press("itemViewLayer/close");

    // The box is marked as used to clear it from the bar, and the room is entered again with the
    // second shot fired. The steps are then the same, but this time the coin is there.
    used({ITEM_MATCH_BOX_2});
    completed({CANNON_FIRED_2});
    stage.enterRoom();
    view(ITEM_MATCH_2);
    tapPicture();
    EXPECT_FALSE(shows("Match.csb/coin"));
    tapPicture();
    press("Match.csb/coin");
    EXPECT_THAT(stage.bar(), ElementsAre(ITEM_COIN_2, 0, 0, 0, 0, 0));
    EXPECT_EQ(picture(), "Coin.jpg");
}

// Only the box opens: a lit match, whether just struck or opened as it is, takes no tap without a stick.
TEST_F(ItemPuzzlesTest, TheLitMatchIgnoresTapsWithoutAStick)
{
    // The round without the escape must come first: the flag is saved, survives the restart and is
    // not taken back.
    for (const bool escaped : {false, true}) {
        for (const bool justStruck : {false, true}) {
            SCOPED_TRACE(testing::Message() << "escaped " << escaped << ", just struck " << justStruck);
            if (escaped)
                completed({ESCAPED});
            stage.enterRoom();
            if (justStruck) {
                view(escaped ? ITEM_MATCH_BOX_2 : ITEM_MATCH_BOX);
                select(escaped ? ITEM_MATCH_STICK_2 : ITEM_CHILDS_MATCH_STICK);
                tapPicture();
                stage.wait(1);
            } else {
                view(escaped ? ITEM_MATCH_2 : ITEM_MATCH);
            }
            // Without this, a view that never showed the lit match would pass the checks below, as
            // they only look for things that are absent.
            ASSERT_EQ(picture(), "Match.jpg");
            effects();
            // Two taps, because a box opens on its second one.
            tapPicture();
            tapPicture();
            EXPECT_FALSE(shows("Match.csb/obj") || shows("Match.csb/open") || shows("Match.csb/coin"));
            EXPECT_THAT(effects(), IsEmpty());
            press("itemViewLayer/close");
            stage.restart();
        }
    }
}

TEST_F(ItemPuzzlesTest, TheBottleOpensOnTheSecondTapAndStaysOpen)
{
    stage.enterRoom();
    view(ITEM_PET_BOTTLE);
    tapPicture();
    EXPECT_FALSE(isComplete(BOTTLE_OPENED) || shows("PetBottle.csb/cap"));
    effects();
    tapPicture();
    EXPECT_TRUE(isComplete(BOTTLE_OPENED));
    EXPECT_THAT(effects(), ElementsAre(Sound::GREATE));

    stage.restart();
    stage.enterRoom();
    view(ITEM_PET_BOTTLE);
    // A single tap is enough now; before the bottle was opened, the same tap showed no cap.
    tapPicture();
    EXPECT_TRUE(shows("PetBottle.csb/cap"));
}

TEST_F(ItemPuzzlesTest, TheGunTakesTheCorkAtItsMuzzleAndStaysLoaded)
{
    stage.enterRoom();
    view(ITEM_GUN);
    select(ITEM_CORK);
    // The first tap does not yet use the cork, even with it selected; the second one loads it.
    tapPicture();
    EXPECT_FALSE(isUsed(ITEM_CORK) || shows("Gun.csb/bullet2"));
    effects();
    tapPicture();
    EXPECT_THAT(effects(), ElementsAre(Sound::GREATE));
    EXPECT_THAT(stage.bar(), ElementsAre(ITEM_GUN, 0, 0, 0, 0, 0));

    // The loaded state must come from the save: after one tap the gun shows its bullet, and the
    // empty one is hidden.
    stage.restart();
    stage.enterRoom();
    view(ITEM_GUN);
    tapPicture();
    EXPECT_TRUE(shows("Gun.csb/bullet2"));
    EXPECT_FALSE(shows("Gun.csb/obj"));
}

// When closed it flies into the slot of the item that it shows by then, or to the menu for one that the bar does not
// carry, such as a gingerbread man.
TEST_F(ItemPuzzlesTest, TheViewFliesBackToWhereItsItemIsKept)
{
    completed({ESCAPED});
    stage.enterRoom();
    holding({ITEM_KEY, ITEM_STAR, ITEM_FOOT, ITEM_BREAD, ITEM_MATCH_STICK_2, ITEM_MATCH_BOX_2});
    // Returns the opening as a function, so that the table below can hold it and run it later. The
    // item is captured by value, because the parameter is gone by the time the function runs.
    const auto opened = [&](ItemType item) {
        return [&, item] {
            select(item);
            stage.tapSlot(item);
        };
    };
    // It takes no tap for its first third of a second.
    opened(ITEM_BREAD)();
    // Measured from the tap itself, without settling: still blocked at 0.25 s and free at 0.35 s.
    stage.wait(0.25);
    EXPECT_TRUE(stage.isBlocked());
    stage.wait(0.1);
    EXPECT_FALSE(stage.isBlocked());
    press("itemViewLayer/close");

    // The stick lies in slot 5 and the box in slot 6. The struck match goes to slot 5, so the view
    // must fly there and not back to the slot it was opened from.
    const auto strike = [&] {
        opened(ITEM_MATCH_BOX_2)();
        stage.settle();
        select(ITEM_MATCH_STICK_2);
        tapPicture();
    };
    // Adding the man opens his view by itself, so no slot is tapped.
    const auto findAMan = [] { GameScene::current()->getBonusListLayer()->addGinger(GINGER_IN_FIREPLACE); };
    for (const auto& [open, keptAt] : std::initializer_list<std::pair<std::function<void()>, const char*>>{
             {opened(ITEM_KEY), "item1"}, {strike, "item5"}, {findAMan, "itemList/menu"}}) {
        SCOPED_TRACE(keptAt);
        open();
        stage.settle();
        const float from = stage.node("itemViewLayer").getWorldBox().center().x;
        const float to = stage.node(keptAt).getWorldBox().center().x;
        // The view must start well away from its goal, or one that never moved could pass the
        // check within 20 below.
        ASSERT_GT(std::abs(to - from), 100);
        stage.tap("itemViewLayer/close");
        // Caught near the end of the flight, while the view still exists.
        stage.wait(0.15);
        EXPECT_NEAR(stage.node("itemViewLayer").getWorldBox().center().x, to, 20);
        stage.settle();
    }
}

TEST_F(ItemPuzzlesTest, ASecondTapOnAnotherItemSwapsTheView)
{
    stage.enterRoom();
    view(ITEM_KEY);
    view(ITEM_STAR);
    EXPECT_EQ(picture(), "Star.jpg");
    EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());

    // Neither its own slot nor a pick-up opens a second view.
    view(ITEM_STAR);
    giveItem(ITEM_FOOT);
    press("itemViewLayer/close");
    stage.step();
    // One close is enough to leave no view, which shows that neither step above had opened a
    // second one beneath the first.
    EXPECT_EQ(stage.find("itemViewLayer"), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isItemViewLayer());
}

} // namespace
