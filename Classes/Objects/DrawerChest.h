#pragma once

#include "Classes/Objects/ObjectLayer.h"

#include <span>

/// A chest of three drawers, each locked until its lock has been solved once; a drawer may have a second lock for the
/// second round. Its buttons are the children of "front" tagged 1 to 3, its pulled-out drawers the parts "1" to "3".
/// Any tap while a drawer is out shuts them all.
class DrawerChest : public ObjectLayer {
public:
    enum class Round { Both, First, Second };

    /// One lock and what lies behind it once it is open.
    struct Lock {
        int drawer;
        Ptr<ObjectLayer> (*create)();
        ConditionType unlocked, opened;
        ItemType item;
        const char* spot;
        /// While the drawer is still shut to the player, the first lock in the list that guards it in this round opens.
        Round guards = Round::Both;
        Round holdsItem = Round::Both;
    };

    static constexpr int DRAWERS = 3;

    void loadLayer() override;
    /// Binds the tap of a drawer's button, which is tagged with its drawer's number.
    void setupButton(Widget* button);
    /// Whether every drawer is shut.
    bool canOpen() const;
    void closeAll();

protected:
    /// In the order in which a drawer's locks are tried.
    virtual std::span<const Lock> locks() const = 0;
    void setup() override;

private:
    void tapDrawer(int drawer);
    void open(int drawer);
    void pullOut(int drawer);
};

/// A chest whose locks are `Self::LOCKS`.
template <class Self>
class DrawerChestOf : public StandardView<Self, DrawerChest> {
    std::span<const DrawerChest::Lock> locks() const override { return Self::LOCKS; }
};
