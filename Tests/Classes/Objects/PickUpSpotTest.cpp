/*
 * Checks how an item lying in a view is taken into the item bar, once for each of three items. One
 * test fills the bar first and expects a refusal that changes nothing, then frees a slot and takes
 * the item. The other takes it, leaves the view and comes back to find its spot hidden.
 */
#include "Classes/Constants/MessageConstants.h"
#include "Tests/Support/GameTest.h"

namespace {

struct PickUp {
    std::string view, spot;
    ItemType item;
    std::vector<ConditionType> before = {};
};

void PrintTo(const PickUp& pickUp, std::ostream* out)
{
    *out << pickUp.spot;
}

class PickUpSpot : public GameTest, public testing::WithParamInterface<PickUp> {
protected:
    // With no dialog up the lookup gives null, the cast keeps it null and the answer is false.
    // Another message in the same frame counts as false too.
    bool dialogShows() const
    {
        const auto* text = dynamic_cast<const Text*>(stage.find("frame/text", true));
        return text && text->getString() == MessageConstants::FrameLayer::EN_ITEM_MAX;
    }
};

// None of these is an item under test, or isGot could not tell a refusal from a success. The
// hammer is among them to be used up later.
constexpr std::array SIX_HELD{ITEM_BANK, ITEM_CANDY, ITEM_FOOT, ITEM_HAMMER, ITEM_KNIFE, ITEM_MATCH_BOX};

// With the bar full, a tap only says so: the item stays where it is, and can be taken once a slot is free.
TEST_P(PickUpSpot, WithSixItemsHeldSaysTheBarIsFullAndLeavesTheItem)
{
    const PickUp& pickUp = GetParam();
    for (const auto condition : pickUp.before)
        complete(condition);
    stage.open(pickUp.view);
    for (const auto item : SIX_HELD)
        holding({item});
    ASSERT_EQ(std::ranges::count(stage.bar(), 0), 0);
    const auto full = stage.bar();

    // The second pass shows that a refused tap leaves the spot ready to answer again.
    for (int tap = 0; tap < 2; ++tap) {
        press(pickUp.spot);
        EXPECT_TRUE(dialogShows());
        EXPECT_EQ(stage.bar(), full);
        EXPECT_FALSE(isGot(pickUp.item));
        EXPECT_TRUE(shows(pickUp.spot));
        press("frame/Yes");
        EXPECT_FALSE(dialogShows());
    }

    used({ITEM_HAMMER});
    press(pickUp.spot);
    EXPECT_FALSE(dialogShows());
    EXPECT_THAT(stage.bar(), Contains(pickUp.item));
}

TEST_P(PickUpSpot, OnceTakenItIsMissingFromTheViewEveryTimeAfter)
{
    const PickUp& pickUp = GetParam();
    for (const auto condition : pickUp.before)
        complete(condition);
    stage.open(pickUp.view);
    press(pickUp.spot);
    ASSERT_TRUE(isGot(pickUp.item));
    press("itemViewLayer/close");
    press("footer/back");
    stage.open(pickUp.view);
    EXPECT_FALSE(stage.node(pickUp.spot).isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    , PickUpSpot,
    testing::Values(PickUp{"CannonView", "CannonView.csb/front/coin", ITEM_CANNON_COIN, {CANNON_FIRED}},
                    PickUp{"Reindeer", "Reindeer.csb/front/star", ITEM_STAR},
                    PickUp{"SantaFloorBag", "SantaFloorBag.csb/front/key", ITEM_KEY}),
    [](const auto& test) { return test.param.view; });

} // namespace
