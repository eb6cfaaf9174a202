#pragma once

#include "Classes/Objects/ObjectLayer.h"

/// The child beside the red snowman. He gives his match stick for the candy.
class Child final : public StandardView<Child> {
public:
    static constexpr auto LAYER_NAME = "Child.csb";

    /// The candy in the child's hand, once he has given his match stick for it; here or beside the red snowman.
    static void showCandy(const Page& picture) { picture.opaqueIf(Name::CANDY, isGot(ITEM_CHILDS_MATCH_STICK)); }

    void loadLayer() override { showCandy(*this); }

private:
    void setup() override
    {
        scheduleUpdate();
        onTap([this] {
            if (!isSelected(ITEM_CANDY))
                return;
            blockInputAtMost(1.5f);
            animate(Name::CANDY, Actions::fadeIn(1), Actions::delay(0.5f),
                    Actions::call([] { trade({ITEM_CANDY}, ITEM_CHILDS_MATCH_STICK); }));
        });
    }
};
