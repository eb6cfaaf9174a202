#include "Tests/Support/GameTest.h"

namespace {

struct BlackOut {
    const char* view;
    ItemType item;
    const char* tap;
    /// From the tap to a moment when the cover is fully in.
    double hold;
};

void PrintTo(const BlackOut& blackOut, std::ostream* out)
{
    *out << blackOut.view;
}

} // namespace

class BlackOutsTest : public GameTest, public testing::WithParamInterface<BlackOut> { };

// A black-out is the moment drawn in the dark: dark enough to read as the light going out, but never one flat colour,
// which a player takes for a hang.
TEST_P(BlackOutsTest, TheCoverIsADarkPictureOfTheMoment)
{
    const BlackOut& blackOut = GetParam();
    completed({BOTTLE_OPENED});
    stage.open(blackOut.view);
    select(blackOut.item);
    stage.tap(blackOut.tap);
    stage.wait(blackOut.hold);
    const Node& cover = stage.node(std::string(blackOut.view) + ".csb/front/black");
    ASSERT_EQ(cover.getOpacity(), OPAQUE);

    const Light light = lightIn(cover.getWorldBox());
    EXPECT_LT(light.mean, 48) << "dark enough to be a black-out";
    EXPECT_GT(light.spread, 8) << "a picture, not a flat fill";
}

INSTANTIATE_TEST_SUITE_P(, BlackOutsTest,
                         testing::Values(BlackOut{"FireplaceWhite", ITEM_PET_BOTTLE, "FireplaceWhite.csb/front/wood",
                                                  3},
                                         BlackOut{"Cannon", ITEM_MATCH, "Cannon.csb/front/fuse", 3.5},
                                         BlackOut{"BedGirl", ITEM_RECORDER, "BedGirl.csb/front", 6.5},
                                         BlackOut{"SantaFloor", ITEM_ENERGY_DRINK, "SantaFloor.csb/front/santa", 2}),
                         [](const auto& info) { return std::string(info.param.view); });
