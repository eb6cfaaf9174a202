/*
 * Passes inventory requests on to the game scene's item bar and works out which picture an item
 * has at the moment. The bar is looked up anew on each call rather than stored, so no pointer
 * outlives its scene. Pictures depend on the progress records as well as on the item, so after a
 * change of progress the bar needs loadTexture to show the new look.
 */
#include "Classes/Manager/ItemManager.h"

#include "Classes/Common/Rules.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ItemListLayer.h"

namespace {

// Several ids may share a picture, such as the three coins, so a file name does not identify an
// item.
const std::map<ItemType, std::string> PICTURES{
    {ITEM_NONE, ""},
    {ITEM_BANK, "Bank.jpg"},
    {ITEM_BREAD, "Bread.jpg"},
    {ITEM_CANDY, "Candy.jpg"},
    {ITEM_CARROT, "Carrot.jpg"},
    {ITEM_BANK_COIN, "Coin.jpg"},
    {ITEM_CANNON_COIN, "Coin.jpg"},
    {ITEM_DRIVER, "Driver.jpg"},
    {ITEM_ENERGY_DRINK, "EnergyDrink.jpg"},
    {ITEM_FOOT, "Foot.jpg"},
    {ITEM_HAMMER, "Hammer.jpg"},
    {ITEM_KEY, "Key.jpg"},
    {ITEM_KNIFE, "Knife.jpg"},
    {ITEM_LEVER, "Lever.jpg"},
    {ITEM_MATCH, "Match.jpg"},
    {ITEM_MATCH_BOX, "MatchBox.jpg"},
    {ITEM_CHILDS_MATCH_STICK, "MatchStick.jpg"},
    {ITEM_PET_BOTTLE, "PetBottle.jpg"},
    {ITEM_RECORDER, "Recorder.jpg"},
    {ITEM_RECORDER_BODY, "RecorderBody.jpg"},
    {ITEM_RECORDER_MOUTH, "RecorderMouth.jpg"},
    {ITEM_STAR, "Star.jpg"},
    {ITEM_SANTAS_MATCH_STICK, "MatchStick.jpg"},
    {ITEM_CORK, "Cork.jpg"},
    {ITEM_CORK_SCREW, "CorkScrew.jpg"},
    {ITEM_MATCH_2, "Match.jpg"},
    {ITEM_MATCH_BOX_2, "MatchBox.jpg"},
    {ITEM_MATCH_STICK_2, "MatchStick.jpg"},
    {ITEM_GUN, "Gun.jpg"},
    {ITEM_WINE, "Wine.jpg"},
    {ITEM_COIN_2, "Coin.jpg"},
};

/// The cannon burns a match down, which leaves its box. Only the first round has another stick to light.
bool isBurntOut(ItemType id)
{
    return (id == ITEM_MATCH && isComplete(CANNON_FIRED) && !isUsed(ITEM_SANTAS_MATCH_STICK))
        || (id == ITEM_MATCH_2 && isComplete(CANNON_FIRED_2));
}

} // namespace

std::string ItemManager::getItemFileName(ItemType id)
{
    // Only the lookup key is swapped, not the item: a burnt-out ITEM_MATCH_2 is looked up as
    // ITEM_MATCH_BOX and gives MatchBox.jpg. An id without an entry falls back to the bonus
    // picture.
    const auto picture = PICTURES.find(isBurntOut(id) ? ITEM_MATCH_BOX : id);
    return picture != PICTURES.end() ? picture->second : "bonus.jpg";
}

ItemListLayer* ItemManager::getItemListLayer() const
{
    const auto* game = GameScene::current();
    return game ? game->getItemListLayer() : nullptr;
}

// Outside the game scene the item is dropped without a sign: nothing is passed on and there is no
// vibration.
void ItemManager::addItem(ItemType id)
{
    if (auto* bar = getItemListLayer()) {
        bar->addItem(id, true);
        NativeLauncher::vibration();
    }
}

void ItemManager::removeItem(ItemType id)
{
    if (auto* bar = getItemListLayer())
        bar->removeItem(id, true);
}

void ItemManager::removeForItemListLayer(ItemType id)
{
    // The false is the one difference from removeItem, whose true also uses the item up.
    if (auto* bar = getItemListLayer())
        bar->removeItem(id, false);
}

int ItemManager::getCurrentItemCount() const
{
    auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemCount() : 0;
}

ItemType ItemManager::getCurrentItemType() const
{
    auto* bar = getItemListLayer();
    return bar ? bar->getCurrentItemType() : ITEM_NONE;
}

Point ItemManager::getItemPosition(ItemType id) const
{
    auto* bar = getItemListLayer();
    // The default point outside the game scene looks like a real position, so a caller that must
    // tell them apart checks getItemListLayer first.
    return bar ? bar->getItemPosition(id) : Point{};
}

void ItemManager::loadTexture()
{
    if (auto* bar = getItemListLayer())
        bar->loadTexture();
}

void ItemManager::setVisible(ItemType id, bool visible)
{
    if (auto* bar = getItemListLayer())
        bar->setVisible(id, visible);
}

void ItemManager::showItemViewLayer(ItemType id)
{
    if (auto* bar = getItemListLayer())
        bar->showItemViewLayer(id);
}

void ItemManager::closeItemViewLayer()
{
    if (auto* bar = getItemListLayer())
        bar->closeItemViewLayer();
}
