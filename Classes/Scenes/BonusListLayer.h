#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Constants/Ids.h"

/// The counter of the gingerbread hunt, in the header. The last find ends the game.
class BonusListLayer final : public Creatable<BonusListLayer, BaseLayer> {
public:
    using LocationType = ItemType;
    static constexpr int TARGET = 8;

    bool init() override;
    bool onTouchBegan(const Touch& touch) override
    {
        return isVisibleWithAncestors() && BaseLayer::onTouchBegan(touch);
    }

    /// Records and saves a find, and shows the man large.
    void addGinger(LocationType location);
    /// Reads the item table, so it needs no counter on screen.
    static int getGingerCount();

private:
    void showCount();
    static void endHunt();

    ImageView* _number = nullptr;
};
