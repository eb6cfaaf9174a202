#include "Tests/Support/GameTest.h"

namespace {

/// A part of one of the room's walls, and a state of the game in which it shows, or does not.
struct Part {
    const char* path;
    std::vector<ConditionType> completed;
    std::vector<ItemType> used;
    bool shown;
};

void PrintTo(const Part& part, std::ostream* out)
{
    *out << part.path << (part.shown ? " shown" : " hidden");
}

/// Each part in the state that shows it, and in the nearest state that does not. The walls out of sight are hidden as
/// a whole, so a part's own visibility is what counts.
class RoomPart : public GameTest, public testing::WithParamInterface<Part> { };

TEST_P(RoomPart, ShowsExactlyWhileItsStoryHolds)
{
    const Part& part = GetParam();
    completed(part.completed);
    used(part.used);
    stage.enterRoom();
    EXPECT_EQ(stage.node(std::string("HomeLayer.csb/") + part.path).isVisible(), part.shown);
}

INSTANTIATE_TEST_SUITE_P(
    , RoomPart,
    testing::Values(
        // The candy in the child's hand, once he has it.
        Part{"front/candy", {}, {ITEM_CANDY}, true}, Part{"front/candy", {}, {}, false},
        Part{"front/cushion", {ESCAPED}, {}, true}, Part{"front/cushion", {}, {}, false},
        // Toast in the toaster, which the second round empties.
        Part{"right/bread", {}, {ITEM_BREAD}, true}, Part{"right/bread", {ESCAPED}, {ITEM_BREAD}, false},
        // The iced hearts, the gingerbread man in the cannon and then on top of the tree.
        Part{"back/2", {ESCAPED}, {}, true}, Part{"back/2", {}, {}, false}, Part{"back/cannon", {ESCAPED}, {}, true},
        Part{"back/cannon", {ESCAPED, CANNON_FIRED_2}, {}, false}, Part{"back/1", {ESCAPED, CANNON_FIRED_2}, {}, true},
        Part{"back/1", {ESCAPED, CANNON_FIRED_2}, {GINGER_ON_TREE}, false},
        // The board over the reindeer's hut, until the gun has been used.
        Part{"left/board", {ESCAPED}, {}, true}, Part{"left/board", {ESCAPED}, {ITEM_GUN}, false},
        // Santa's five glasses of the second round, and the gingerbread man behind his sack, on the walls that show
        // the floor.
        Part{"front/glass", {ESCAPED}, {}, true}, Part{"right/glass", {ESCAPED}, {}, true},
        Part{"back/glass", {ESCAPED}, {}, true}, Part{"left/glass", {ESCAPED}, {}, true},
        Part{"left/glass", {}, {}, false}, Part{"front/obj", {ESCAPED}, {}, true},
        Part{"right/obj", {ESCAPED}, {}, true}, Part{"left/obj", {ESCAPED}, {}, true},
        Part{"left/obj", {ESCAPED}, {GINGER_BEHIND_BAG}, false}, Part{"front/obj", {}, {}, false}));

} // namespace
