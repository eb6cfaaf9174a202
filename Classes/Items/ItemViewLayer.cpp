/*
 * Opens a frame with one item's picture below the header, and on closing shrinks it into the
 * item's slot in the bar. createItem() picks a puzzle for items that react to taps and a plain
 * picture for the rest, and close() asks the puzzle which item it has become. The constructor and
 * destructor share a count of live views, from which the game manager's flag is set.
 */
#include "Classes/Items/ItemViewLayer.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Items/ItemPuzzles.h"
#include "Classes/Manager/AdManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/ItemManager.h"

using namespace Actions;

namespace {

namespace Layout = Constants::ItemViewLayer;

constexpr float HEADER_HEIGHT = 200;
/// How far into the header the closing frame flies.
constexpr float FLIGHT_DEPTH = 170;
constexpr float CLOSE_SECONDS = 0.2f;

} // namespace

Ptr<ItemViewLayer> ItemViewLayer::createWithItemType(ItemType item)
{
    return createWith<ItemViewLayer>(&ItemViewLayer::initWithItemType, item);
}

ItemViewLayer::ItemViewLayer()
{
    ++_liveViews;
    GameManager::getInstance()->setItemViewLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

ItemViewLayer::~ItemViewLayer()
{
    // Views can overlap when one opens before another is destroyed: the count goes 1, 2, 1, and
    // the flag stays set until it reaches 0.
    GameManager::getInstance()->setItemViewLayerFlg(--_liveViews > 0);
    AdManager::getInstance()->showPanelView();
}

bool ItemViewLayer::initWithItemType(ItemType item)
{
    if (!BaseLayer::init())
        return false;
    _itemType = item;
    blockInputAtLeast(0.3f);
    // The header's height is left free at the top: a window 1136 high gives a view of 936.
    setContentSize({windowSize().width, windowSize().height - HEADER_HEIGHT});

    const auto root = loadLayout(Layout::NAME);
    addChild(root);
    _frame = root->child(Layout::LAYER);
    const auto picture = createItem(item);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition({_frame->getContentSize().width / 2, _frame->getContentSize().height / 2});
    _frame->addChild(_picture = picture.get());

    _frame->setScale(0.8f);
    _frame->setOpacity(TRANSPARENT);
    _frame->runAction(easeInOut(fadeIn(0.1f)));
    _frame->runAction(sequence(easeInOut(scaleTo(0.1f, 1.05f)), easeInOut(scaleTo(0.1f, 1))));
    // Hidden once more, because an older view destroyed after this one was constructed shows the
    // panel again.
    after(0.2f, [] { AdManager::getInstance()->hideAllPanelView(); });

    auto* closeButton = _frame->child<Widget>(Layout::CLOSE);
    // Lifts the button above the picture, which was added to the frame later.
    closeButton->setLocalZOrder(1);
    setWidgetEvent(closeButton, [this] { close(); });
    return true;
}

Ptr<ImageView> ItemViewLayer::createItem(ItemType item)
{
    switch (item) {
    case ITEM_BANK:
        return Bank::createWithItemType(item);
    case ITEM_MATCH:
    case ITEM_MATCH_BOX:
    case ITEM_MATCH_2:
    case ITEM_MATCH_BOX_2:
        return Match::createWithItemType(item);
    case ITEM_PET_BOTTLE:
        return PetBottle::createWithItemType(item);
    case ITEM_RECORDER_BODY:
    case ITEM_RECORDER_MOUTH:
        return Recorder::createWithItemType(item);
    case ITEM_GUN:
        return Gun::createWithItemType(item);
    case ITEM_WINE:
        return Wine::createWithItemType(item);
    // A plain picture is no ItemLayer and carries no item type; close() then falls back on
    // _itemType.
    default:
        return make<ImageView>(ItemManager::getInstance()->getItemFileName(item));
    }
}

void ItemViewLayer::close()
{
    blockInputAtMost(CLOSE_SECONDS);
    auto* items = ItemManager::getInstance();
    items->loadTexture();

    const auto* puzzle = dynamic_cast<ItemLayer*>(_picture);
    // A puzzle's item may have changed: a broken bank flies to the slot of ITEM_BANK_COIN, not of
    // ITEM_BANK.
    const Point slot = items->getItemPosition(puzzle ? puzzle->getItemType() : _itemType);
    // The view's height is the window's less 200, so adding 170 ends the flight 30 below the
    // window's top: 936 + 170 = 1106 of 1136.
    _frame->runAction(easeInOut(moveTo(CLOSE_SECONDS, {slot.x, getContentSize().height + FLIGHT_DEPTH})));
    _frame->runAction(sequence(easeInOut(scaleTo(CLOSE_SECONDS, 0)), call([this] { removeFromParent(); })));

    // Done after the slot was looked up, so that taking the used item out cannot alter where the
    // frame flies.
    if (isUsed(_itemType))
        items->removeItem(_itemType);
}
