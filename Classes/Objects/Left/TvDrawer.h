#pragma once

#include "Classes/Manager/GameManager.h"
#include "Classes/Objects/DrawerChest.h"
#include "Classes/Objects/Left/LeftWallState.h"
#include "Classes/Objects/Locks/Locks.h"

/// The three drawers under the television. The piggy bank waits only in the first round, the cork gun only in the
/// second, behind a lock of its own that the middle drawer gains then.
class TvDrawer final : public DrawerChestOf<TvDrawer> {
public:
    static constexpr auto LAYER_NAME = "TvDrawer.csb";
    /// Once the middle drawer's next lock is the one that the vending machine's roulette answers, its front bears that
    /// display, in every view of the chest, shut or pulled out, with the lock's digits in it.
    static constexpr auto VENDING_FRONT = TvDrawerInputCenter2::PLATE;
    /// Shows that display on the chest, in a picture of it.
    static void showVendingFront(const Page& picture)
    {
        picture.showIf(VENDING_FRONT, hasTvDrawerVendingFront());
        TvDrawerInputCenter2::showPlate(picture);
    }

    void loadLayer() override
    {
        DrawerChest::loadLayer();
        showVendingFront(*this);
        constexpr auto MIDDLE_DRAWER_OUT = "2";
        showVendingFront(Page(part(MIDDLE_DRAWER_OUT)));
    }

    /// Whether the chest may be left now: with a drawer out, only while no item is seen large.
    // Kept for callers: nothing calls it here.
    bool isClose() const { return canOpen() || !GameManager::getInstance()->isItemViewLayer(); }

    static constexpr std::array LOCKS{
        Lock{.drawer = 3,
             .create = createView<TvDrawerInputBottom>,
             .unlocked = TV_BOTTOM_UNLOCKED,
             .opened = TV_BOTTOM_OPENED,
             .item = ITEM_MATCH_BOX,
             .spot = "item3"},
        Lock{.drawer = 2,
             .create = createView<TvDrawerInputCenter>,
             .unlocked = TV_CENTER_UNLOCKED,
             .opened = TV_CENTER_OPENED,
             .item = ITEM_KNIFE,
             .spot = "item2"},
        Lock{.drawer = 2,
             .create = createView<TvDrawerInputCenter2>,
             .unlocked = TV_CENTER_UNLOCKED_2,
             .opened = TV_CENTER_OPENED_2,
             .item = ITEM_GUN,
             .spot = Name::OBJ,
             .guards = Round::Second,
             .holdsItem = Round::Second},
        Lock{.drawer = 1,
             .create = createView<TvDrawerInputTop>,
             .unlocked = TV_TOP_UNLOCKED,
             .opened = TV_TOP_OPENED,
             .item = ITEM_BANK,
             .spot = "item1",
             .holdsItem = Round::First},
    };
};

/// The television on its chest.
class TvDrawerView final : public StandardView<TvDrawerView> {
public:
    static constexpr auto LAYER_NAME = "TvDrawerView.csb";

    void loadLayer() override { TvDrawer::showVendingFront(*this); }

private:
    void setup() override { opens<TvDrawer>(Name::OBJ); }
};
