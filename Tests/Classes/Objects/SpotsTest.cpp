#include "Tests/Support/GameTest.h"

#include "Classes/Scenes/GameScene.h"
#include "Engine/Widgets/Widget.h"
#include "Tools/Stage/Screens/Screens.h"

namespace {

/// Smaller than this, a fingertip on a small phone misses.
constexpr float SMALLEST_SPOT = 85;

/// The touchable widgets of the top view, in the order in which they are drawn.
std::vector<const Widget*> spotsOf(const Node& view)
{
    std::vector<const Widget*> spots;
    const_cast<Node&>(view).forEachNode([&](Node& node) {
        const auto* widget = dynamic_cast<const Widget*>(&node);
        if (widget && widget->isTouchEnabled() && widget->isVisibleWithAncestors())
            spots.push_back(widget);
    });
    return spots;
}

bool contains(const Node& outer, const Node* inner)
{
    for (; inner; inner = inner->getParent()) {
        if (inner == &outer)
            return true;
    }
    return false;
}

std::string describe(const std::string& view, const Widget& spot)
{
    const Rect box = spot.getWorldBox();
    std::ostringstream text;
    text << view << '/' << spot.getName() << " at " << box.x << ' ' << box.y << ", " << box.width << " × "
         << box.height;
    return text.str();
}

} // namespace

using SpotsTest = GameTest;

// In every view as a new game finds it, each spot can be hit: large enough, and with its middle not under a spot
// drawn above it.
TEST_F(SpotsTest, EverySpotOfEveryViewIsLargeEnoughAndUncovered)
{
    std::vector<std::string> small, covered, gone;
    std::size_t checked = 0;
    for (const auto& [name, screen] : Screens::all()) {
        if (!screen.isView)
            continue;
        stage.restart();
        // Throws on a view that does not come up.
        stage.open(name);
        stage.wait(0.5);
        if (stage.views().back() != name) {
            gone.push_back(name);
            continue;
        }
        const auto spots = spotsOf(*GameScene::current()->getObjectLayers().back());
        checked += spots.size();
        for (auto spot = spots.begin(); spot != spots.end(); ++spot) {
            const Rect box = (*spot)->getWorldBox();
            if (box.width < SMALLEST_SPOT || box.height < SMALLEST_SPOT)
                small.push_back(describe(name, **spot));
            const auto above = std::find_if(spot + 1, spots.end(), [&](const Widget* other) {
                return other->getWorldBox().contains(box.center()) && !contains(**spot, other);
            });
            if (above != spots.end())
                covered.push_back(describe(name, **spot) + " under " + (*above)->getName());
        }
    }
    EXPECT_GT(checked, 0U);
    EXPECT_THAT(gone, IsEmpty()) << "left by themselves at once";
    EXPECT_THAT(small, IsEmpty());
    EXPECT_THAT(covered, IsEmpty());
}
