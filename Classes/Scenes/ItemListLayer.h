#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Constants/Ids.h"

#include <array>

/// The item bar in the header, which is the inventory. A tap selects an item; a second tap shows it large.
class ItemListLayer final : public Creatable<ItemListLayer, BaseLayer> {
public:
    static constexpr int SLOT_COUNT = 6;

    bool init() override;
    bool onTouchBegan(const Touch& touch) override
    {
        return isVisibleWithAncestors() && BaseLayer::onTouchBegan(touch);
    }

    /// Marks the item got, saves, and puts it into the first empty slot. With `show`, its close-up opens.
    void addItem(ItemType item, bool show);
    /// Empties the item's slot. With `use`, the item is marked used and saved.
    void removeItem(ItemType item, bool use);
    ItemType getCurrentItemType() const { return _selected; }
    int getCurrentItemCount() const;
    /// Loads every slot's picture again, since progress can change what an item looks like.
    void loadTexture();
    /// Of the item's slot, or else of the menu button, within the bar.
    Point getItemPosition(ItemType item) const;
    static void showItemViewLayer(ItemType item);
    /// Closes the close-up that the bar opened, if it is still there.
    static void closeItemViewLayer();
    using Node::setVisible;
    void setVisible(ItemType item, bool visible);
    void output() const { } // Kept for callers: does nothing here.

private:
    struct Slot {
        /// Its tag is the item that it holds.
        Widget* button = nullptr;
        ImageView* picture = nullptr;

        ItemType item() const { return static_cast<ItemType>(button->getTag()); }
        void hold(ItemType item) const;
    };

    const Slot* slotOf(ItemType item) const;
    void showButton(const Slot& slot);
    void showSelected(ItemType item);

    Widget* _menu = nullptr;
    std::array<Slot, SLOT_COUNT> _slots;
    ItemType _selected = ITEM_NONE;
};
