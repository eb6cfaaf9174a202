#include "Tests/Support/GameTest.h"

#include "Engine/Window/Window.h"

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

/// The luminance of the pixels inside a box of design points, 0 to 255.
struct Light {
    double mean = 0, spread = 0;
};

Light lightIn(const Engine::Image& frame, Rect box)
{
    const float scale = static_cast<float>(frame.width) / AppDelegate::DESIGN_SIZE.width;
    const int left = static_cast<int>(box.x * scale), right = static_cast<int>((box.x + box.width) * scale);
    const int top = frame.height - static_cast<int>((box.y + box.height) * scale);
    const int bottom = frame.height - static_cast<int>(box.y * scale);
    double sum = 0, squares = 0;
    int count = 0;
    for (int row = std::max(top, 0); row < std::min(bottom, frame.height); ++row) {
        for (int column = std::max(left, 0); column < std::min(right, frame.width); ++column) {
            const auto* pixel = &frame.pixels[(static_cast<std::size_t>(row) * frame.width + column) * 4];
            const double luminance = 0.2126 * pixel[0] + 0.7152 * pixel[1] + 0.0722 * pixel[2];
            sum += luminance;
            squares += luminance * luminance;
            ++count;
        }
    }
    const double mean = sum / count;
    return {mean, std::sqrt(std::max(squares / count - mean * mean, 0.0))};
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

    const Light light = lightIn(stage.host().window().capture(), cover.getWorldBox());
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
