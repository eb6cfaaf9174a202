/*
 * Keeps the carried items in a row of slots, where a button's tag is the item held and the
 * picture's opacity tells which slot is selected. init refills the row from the items that were
 * got but not used, through the same addItem that serves new finds. A tap goes to showButton,
 * which selects the slot, or hands a tap on the selected one to showSelected to open or swap the
 * close-up. `_selected` repeats the choice as an item, so removeItem has to clear it.
 */
#include "Classes/Scenes/ItemListLayer.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Items/ItemViewLayer.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Classes/Records/Item.h"
#include "Classes/Scenes/MenuLayer.h"

#include <algorithm>

namespace {

namespace Layout = Constants::ItemListLayer;

constexpr std::uint8_t UNSELECTED = 64;
constexpr int LAST_CARRIED_ID = 1099;

/// The bar knows its close-up by this name: a reference would keep the view alive, and the item-view flag set.
constexpr auto OWN_VIEW = "ItemViewLayer";

ItemViewLayer* ownView()
{
    return dynamic_cast<ItemViewLayer*>(currentSceneLayer()->findChild(OWN_VIEW));
}

} // namespace

void ItemListLayer::Slot::hold(ItemType item) const
{
    // The tag is the only record of what the slot holds. The method can be const because it
    // changes the widgets, not the pointers to them.
    button->setTag(item);
    button->setVisible(item != ITEM_NONE);
    picture->loadTexture(item == ITEM_NONE ? Constants::ImageFileName::CLEAR
                                           : ItemManager::getInstance()->getItemFileName(item) + ".png");
}

bool ItemListLayer::init()
{
    if (!BaseLayer::init(Colors::CLEAR))
        return false;
    const auto root = loadLayout(Layout::NAME);
    addChild(root);
    auto* list = root->child(Layout::ITEMLIST);
    setContentSize(list->getContentSize());
    for (int number = 0; auto& slot : _slots) {
        slot.button = list->child<Widget>(Layout::ITEM(++number));
        slot.picture = slot.button->child<ImageView>(Layout::IMAGE);
        slot.picture->setOpacity(UNSELECTED);
        // Capturing the slot by reference works because the array is a member of fixed size, so
        // its slots never move. A cancelled touch counts as a tap too.
        slot.button->setTouchCallback([this, &slot](TouchPhase phase) {
            if (slot.item() != ITEM_NONE && (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled))
                showButton(slot);
        });
    }
    _menu = list->child<Widget>(Layout::MENU);
    setWidgetEvent(_menu, [] { currentSceneLayer()->addChild(MenuLayer::create()); });

    // Items return in the order of their ids, not in the order in which they were found.
    for (int id = ITEM_BANK; id <= LAST_CARRIED_ID; ++id) {
        if (const auto item = static_cast<ItemType>(id); isGot(item) && !isUsed(item)) {
            Engine::log("%d", id);
            addItem(item, false);
        }
    }
    return true;
}

const ItemListLayer::Slot* ItemListLayer::slotOf(ItemType item) const
{
    // Asked for ITEM_NONE, this finds the first empty slot, which is how addItem uses it.
    const auto slot = std::ranges::find(_slots, item, &Slot::item);
    return slot == _slots.end() ? nullptr : &*slot;
}

void ItemListLayer::addItem(ItemType item, bool show)
{
    ItemManager::getInstance()->getItem(item)->obtainItem();
    CsvManager::getInstance()->saveAll();
    const Slot* empty = slotOf(ITEM_NONE);
    // By now the item is marked and saved, so with six slots taken a seventh item is recorded as
    // got but has no place in the bar.
    if (slotOf(item) || !empty)
        return;
    empty->hold(item);
    // removeItem leaves the picture's opacity alone, so a slot that held the selected item is
    // still opaque. Without this reset, the first tap on the new item would count as the second.
    empty->picture->setOpacity(UNSELECTED);
    if (show && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(item);
        playEffect(Sound::ITEM_GET);
    }
}

void ItemListLayer::removeItem(ItemType item, bool use)
{
    if (_selected == item)
        _selected = ITEM_NONE;
    // ITEM_NONE must not reach slotOf, which would return an empty slot and let the code below
    // mark ITEM_NONE as used.
    const Slot* slot = item == ITEM_NONE ? nullptr : slotOf(item);
    if (!slot)
        return;
    slot->hold(ITEM_NONE);
    if (use) {
        ItemManager::getInstance()->getItem(item)->use();
        CsvManager::getInstance()->saveAll();
    }
}

void ItemListLayer::showButton(const Slot& slot)
{
    if (slot.picture->getOpacity() == OPAQUE)
        return showSelected(slot.item());
    for (const auto& other : _slots)
        other.picture->setOpacity(&other == &slot ? OPAQUE : UNSELECTED);
    playEffect(Sound::YES_BTN, 0.5f);
    _selected = slot.item();
}

void ItemListLayer::showSelected(ItemType item)
{
    if (!GameManager::getInstance()->isItemViewLayer())
        return showItemViewLayer(_selected = item);
    // With A shown large and B just selected, another tap on B closes A and opens B 0.2 seconds
    // later, while input is blocked. If B is already shown, nothing happens.
    if (auto* view = ownView(); view && view->getItemType() != _selected) {
        blockInputAtLeast(0.5f);
        view->close();
        after(0.2f, [this, item] { showItemViewLayer(_selected = item); });
    }
}

void ItemListLayer::showItemViewLayer(ItemType item)
{
    const auto view = ItemViewLayer::createWithItemType(item);
    view->setName(OWN_VIEW);
    currentSceneLayer()->addChild(view);
}

void ItemListLayer::closeItemViewLayer()
{
    if (auto* view = ownView())
        view->close();
}

int ItemListLayer::getCurrentItemCount() const
{
    // With four empty slots, the count is 6 - 4 = 2.
    return SLOT_COUNT - static_cast<int>(std::ranges::count(_slots, ITEM_NONE, &Slot::item));
}

void ItemListLayer::loadTexture()
{
    for (const auto& slot : _slots) {
        // hold also shows the button, so a slot hidden by setVisible appears again.
        if (slot.item() != ITEM_NONE)
            slot.hold(slot.item());
    }
}

Point ItemListLayer::getItemPosition(ItemType item) const
{
    const Slot* slot = slotOf(item);
    return (slot ? slot->button : _menu)->getPosition();
}

void ItemListLayer::setVisible(ItemType item, bool visible)
{
    if (const Slot* slot = slotOf(item))
        slot->button->setVisible(visible);
    if (_selected != item)
        return;
    for (const auto& slot : _slots)
        slot.button->setOpacity(UNSELECTED);
    _selected = ITEM_NONE;
}
