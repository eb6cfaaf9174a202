#pragma once

#include "Classes/Common/Singleton.h"
#include "Classes/Records/Item.h"

class ItemListLayer;

/// The door to the items: their records, their pictures, and the inventory, which is the game scene's item bar.
class ItemManager final : public Singleton<ItemManager> {
public:
    using ItemType = ::ItemType;

    bool init() override { return Item::table() != nullptr; }

    /// Never null, and valid for the whole run.
    Item* getItem(ItemType id) { return _items.get(id); }
    /// The name of the item's picture as it looks now; the file's name is this and ".png".
    std::string getItemFileName(ItemType id);

    /// Null outside the game scene. The operations below then do nothing, and their answers are zero.
    ItemListLayer* getItemListLayer() const;

    /// Marks the item as got, shows it and vibrates. A caller that must not drop it checks first that a slot is free.
    void addItem(ItemType id);
    /// Uses the item up, if the bar holds it.
    void removeItem(ItemType id);
    /// Empties the item's slot without using the item up.
    void removeForItemListLayer(ItemType id); // Kept for callers: nothing calls it here.
    int getCurrentItemCount() const;
    /// The selected item.
    ItemType getCurrentItemType() const;
    Point getItemPosition(ItemType id) const;
    /// Brings the bar's pictures up to date.
    void loadTexture();
    using Node::setVisible;
    void setVisible(ItemType id, bool visible);
    void showItemViewLayer(ItemType id);
    void closeItemViewLayer();
    void output() { } // Kept for callers: does nothing here.

private:
    RecordIndex<Item> _items;
};
