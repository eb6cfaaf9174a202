/*
 * Raises the ladder with the lever, places the star and reads the light sequences that serve as
 * hints for other locks. The fixture steps the game frame by frame and turns what the lamps do
 * into a list of numbers, which is compared with the answer array of the lock concerned. Watching
 * moves the clock on, so calls made one after another continue the same sequence. In the second
 * round the car's two lamps blink instead of the tree's three lights.
 */
#include "Classes/Manager/SoundManager.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Tests/Support/GameTest.h"

namespace {

class TreeTest : public GameTest {
protected:
    /// Watches lamps for a while, and gives the number (from 1) of each as it arrives at that opacity.
    std::vector<int> watch(const std::vector<std::string>& lamps, std::uint8_t opacity, double seconds)
    {
        std::vector<int> seen;
        // Starts out false, so a lamp already at the wanted opacity on the first frame counts as
        // an arrival.
        std::vector<bool> wasThere(lamps.size());
        for (int frame = 0; frame < seconds / Stage::FRAME; ++frame) {
            stage.step();
            for (std::size_t i = 0; i < lamps.size(); ++i) {
                // The match is exact, so values passed during a fade don't count. A lamp that
                // stays there for several frames is listed once, and again only after it has left;
                // two arriving in the same frame are listed in the order given.
                const bool isThere = stage.node(lamps[i]).getOpacity() == opacity;
                if (isThere && !wasThere[i])
                    seen.push_back(i + 1);
                wasThere[i] = isThere;
            }
        }
        return seen;
    }

    std::vector<int> flashes(const std::string& page, double seconds)
    {
        // Red is 1, green 2 and blue 3, the numbering that the lock's answer uses.
        return watch({page + "/red", page + "/green", page + "/blue"}, OPAQUE, seconds);
    }
};

std::vector<int> twice(const auto& answer)
{
    std::vector<int> presses(answer.begin(), answer.end());
    presses.insert(presses.end(), answer.begin(), answer.end());
    return presses;
}

} // namespace

TEST_F(TreeTest, TheLeverRaisesTheLadderAndTheStarStartsTheLights)
{
    stage.open("Tree");
    EXPECT_FALSE(shows("Tree.csb/front/tree"));
    press("front/car");
    press("Car.csb/front/ladder");
    select(ITEM_STAR);
    press("CarLever.csb/front");
    // The wrong item must leave both unused, or the puzzle could no longer be solved.
    EXPECT_FALSE(isUsed(ITEM_STAR) || isUsed(ITEM_LEVER));

    select(ITEM_LEVER);
    effects();
    stage.tap("CarLever.csb/front");
    stage.wait(1.5);
    EXPECT_TRUE(shows("CarLever.csb/front/lever"));
    stage.settle();
    stage.wait(0.1);
    EXPECT_THAT(effects(), ElementsAre(Sound::DIAL, Sound::DIAL, Sound::DIAL, Sound::GREATE));
    EXPECT_TRUE(shows("Car.csb/front/ladder"));
    // With the ladder up, a tap no longer leads to the lever's page.
    press("Car.csb/front/ladder");
    ASSERT_EQ(topView(), "Car");

    press("footer/back");
    press("front/tree");
    press("TreeStar.csb/front/obj");
    // Without the star in hand the tap starts nothing.
    EXPECT_THAT(flashes("TreeStar.csb/front", 5), IsEmpty());
    select(ITEM_STAR);
    effects();
    stage.tap("TreeStar.csb/front/obj");
    EXPECT_TRUE(stage.isBlocked());
    EXPECT_THAT(effects(), ElementsAre(Sound::GREATE));
    EXPECT_TRUE(isUsed(ITEM_STAR));
    EXPECT_EQ(flashes("TreeStar.csb/front", 30), twice(RefrigeratorTopInput::CORRECT_ARRAY));

    // A new look at the top starts the lights at once, and the star goes dark while they flash.
    press("footer/back");
    press("front/tree");
    const auto& answer = RefrigeratorTopInput::CORRECT_ARRAY;
    EXPECT_EQ(flashes("TreeStar.csb/front", 15), std::vector<int>(answer.begin(), answer.end()));
    stage.wait(5);
    EXPECT_FALSE(shows("TreeStar.csb/front/star"));
    EXPECT_TRUE(shows("TreeStar.csb/front/unlit")) << "the dark star stays on the tree";
}

TEST_F(TreeTest, ComingBackStartsNoSecondLoopOfLights)
{
    for (const auto& [view, page] : {std::pair{"", "HomeLayer.csb/back"}, {"Tree", "Tree.csb/front"}}) {
        SCOPED_TRACE(page);
        used({ITEM_LEVER, ITEM_STAR});
        stage.restart();
        stage.enterRoom();
        // An empty name stands for the room itself, where no view needs opening.
        if (*view)
            stage.open(view);
        stage.open("Train");
        auto seen = flashes(page, 3.5);
        press("footer/back");
        // The flashes from before and after the return must add up to two plain sets; a second
        // loop would mix in its own.
        std::ranges::copy(flashes(page, 26), std::back_inserter(seen));
        EXPECT_EQ(seen, twice(RefrigeratorTopInput::CORRECT_ARRAY));
    }
}

TEST_F(TreeTest, InTheSecondRoundTheLampsBlinkInPlaceOfTheLights)
{
    stage.open("Car");
    EXPECT_FALSE(shows("Car.csb/front/obj")) << "no litter before the party ball bursts";
    // Dark for longer than a set of blinks and the wait before the next.
    for (int frame = 0; frame < 13 / Stage::FRAME; ++frame) {
        stage.step();
        ASSERT_FALSE(shows("Car.csb/front/left") || shows("Car.csb/front/right")) << "frame " << frame;
    }

    used({ITEM_LEVER, ITEM_STAR});
    completed({ESCAPED});
    stage.restart();
    for (const std::string view : {"Tree", "TreeStar"}) {
        stage.open(view);
        EXPECT_THAT(flashes(view + ".csb/front", 4), IsEmpty());
    }
    EXPECT_FALSE(shows("TreeStar.csb/front/obj")) << "no star to place";
    stage.open("Tree");
    EXPECT_TRUE(shows("Tree.csb/front/escape"));
    stage.open("Car");
    // The order matters: left is 1 and right is 2 in the answer. A blink is counted at its dark
    // moment, hence TRANSPARENT here where the tree's lights are watched for OPAQUE.
    const std::vector<std::string> lamps{"Car.csb/front/left", "Car.csb/front/right"};
    const auto& answer = ToasterDrawerInputCenter2::CORRECT_ARRAY;
    // The next set's first lamp is dark 13.1 s in: 12.1 s after the first set's, 0.5 s into its set and 0.4 s of fade.
    auto seen = watch(lamps, TRANSPARENT, 13.5);
    std::vector<int> firstSetAndOne(answer.begin(), answer.end());
    firstSetAndOne.push_back(answer.front());
    EXPECT_EQ(seen, firstSetAndOne);
    // Ends 24 s in. The second set's first lamp is already in the list, and a third set would not
    // show until 13.1 + 12.1 = 25.2 s.
    std::ranges::copy(watch(lamps, TRANSPARENT, 10.5), std::back_inserter(seen));
    EXPECT_EQ(seen, twice(answer));
}
