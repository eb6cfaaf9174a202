#pragma once

#include "Classes/Manager/GameManager.h"
#include "Classes/Objects/DrawerChest.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Objects/Right/RightWallState.h"

/// The toaster on the chest. Once it has bread, its lever pops the slices in the order of the middle drawer's lock;
/// in the second round it throws up a gingerbread man instead, who can be caught only in the air.
class Toaster final : public StandardView<Toaster> {
public:
    static constexpr auto LAYER_NAME = "Toaster.csb";
    /// The wider views show his head out of the slot while he hides there, as this one does.
    static constexpr auto PEEKING = "peeking";

    void loadLayer() override;
    /// Pulls the lever down, with its clicks, and lets it spring back up.
    void lever();

private:
    void setup() override;
    void tapLever();
    void popSlices();
    void throwGingerbreadMan();
};

/// The chest of three drawers under the toaster. Its lower two drawers gain a second lock in the second round,
/// which is tried first.
class ToasterDrawer final : public DrawerChestOf<ToasterDrawer> {
public:
    static constexpr auto LAYER_NAME = "ToasterDrawer.csb";

    /// Whether the chest may be left now: with every drawer shut and no item seen large.
    // Kept for callers: nothing calls it here.
    bool isClose() const { return canOpen() && !GameManager::getInstance()->isItemViewLayer(); }

    static constexpr std::array LOCKS{
        Lock{.drawer = 3,
             .create = createView<ToasterDrawerInputBottom2>,
             .unlocked = CHEST_BOTTOM_UNLOCKED_2,
             .opened = CHEST_BOTTOM_OPENED_2,
             .item = ITEM_MATCH_BOX_2,
             .spot = Name::BOX,
             .guards = Round::Second,
             .holdsItem = Round::Second},
        Lock{.drawer = 2,
             .create = createView<ToasterDrawerInputCenter2>,
             .unlocked = CHEST_CENTER_UNLOCKED_2,
             .opened = CHEST_CENTER_OPENED_2,
             .item = ITEM_MATCH_STICK_2,
             .spot = Name::MATCH,
             .guards = Round::Second,
             .holdsItem = Round::Second},
        Lock{.drawer = 3,
             .create = createView<ToasterDrawerInputBottom>,
             .unlocked = CHEST_BOTTOM_UNLOCKED,
             .opened = CHEST_BOTTOM_OPENED,
             .item = ITEM_RECORDER_BODY,
             .spot = "item3"},
        Lock{.drawer = 2,
             .create = createView<ToasterDrawerInputCenter>,
             .unlocked = CHEST_CENTER_UNLOCKED,
             .opened = CHEST_CENTER_OPENED,
             .item = ITEM_CANDY,
             .spot = "item2"},
        Lock{.drawer = 1,
             .create = createView<ToasterDrawerInputTop>,
             .unlocked = CHEST_TOP_UNLOCKED,
             .opened = CHEST_TOP_OPENED,
             .item = ITEM_HAMMER,
             .spot = "item1"},
    };

private:
    void setup() override
    {
        DrawerChest::setup();
        opens<Toaster>(Name::TOAST);
    }
};

/// The shelf with the toaster on its chest. Toast shows in the toaster once it has had the bread.
class ToasterDrawerView final : public StandardView<ToasterDrawerView> {
public:
    static constexpr auto LAYER_NAME = "ToasterDrawerView.csb";

    void loadLayer() override
    {
        opaqueIf(Name::BREAD, isToastInTheToaster());
        showIf(Toaster::PEEKING, isHiding(GINGER_IN_TOASTER));
    }

private:
    void setup() override
    {
        opens<Toaster>(Name::BREAD);
        opens<ToasterDrawer>(Name::DRAWER);
    }
};
