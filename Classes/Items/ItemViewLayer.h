#pragma once

#include "Classes/Common/BaseLayer.h"
#include "Classes/Constants/Ids.h"

/// One item shown large over the play area. The bar stays in reach, so that another item can be used on it.
class ItemViewLayer final : public BaseLayer {
public:
    static Ptr<ItemViewLayer> createWithItemType(ItemType item);
    ItemViewLayer();
    ~ItemViewLayer() override;
    bool initWithItemType(ItemType item);

    /// The item's puzzle if it has one, else its plain picture.
    static Ptr<ImageView> createItem(ItemType item);
    /// Flies into the slot of the item that it shows by now, and removes itself.
    void close();
    /// The item that the view was opened for.
    ItemType getItemType() const { return _itemType; }

private:
    /// A view that replaces another is made before the old one is destroyed, so the flag follows a count.
    static inline int _liveViews = 0;

    ItemType _itemType = ITEM_NONE;
    ImageView* _picture = nullptr;
    Node* _frame = nullptr;
};
