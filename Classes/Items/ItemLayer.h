#pragma once

#include "Classes/Common/Creatable.h"
#include "Classes/Constants/Ids.h"

/// The picture of an item that reacts to taps in the item view.
class ItemLayer : public Creatable<ItemLayer, ImageView> {
public:
    bool init() override;

    /// The item that the picture shows now; a puzzle changes it when its item turns into another.
    ItemType getItemType() const { return _itemType; }
    /// Unlike a room's spots, these taps also count while the memo pad slides in.
    static void setWidgetEvent(Widget* widget, Callback callback) { widget->onTap(std::move(callback)); }
    /// Fades over to another picture within a second, with input shut off, and then runs the callback.
    void changeTexture(const std::string& file, Callback callback);
    /// Lays a node over the picture, half a second from now.
    void setRootNode(const Ptr<Node>& node); // Kept for callers: nothing calls it here.
    void changeItem() { }                    // Kept for callers: does nothing here.

protected:
    void setItemType(ItemType item) { _itemType = item; }
    /// Becomes that item, picture and all.
    void showItem(ItemType item);
    /// Lays a layout over the picture and gives its root.
    Node* addLayout(const std::string& file);

private:
    ItemType _itemType = ITEM_NONE;
};

/// What the six item puzzles share: they show their item, find their parts, and answer a tap on the picture.
template <class Self>
class ItemPuzzle : public ItemLayer {
public:
    static Ptr<Self> createWithItemType(ItemType item) { return createWith<Self>(&ItemPuzzle::initWithItemType, item); }

    bool initWithItemType(ItemType item)
    {
        if (!ItemLayer::init())
            return false;
        showItem(item);
        setup();
        setWidgetEvent(this, [this] { tapped(); });
        return true;
    }

private:
    virtual void setup() { }
    virtual void tapped() = 0;
};
