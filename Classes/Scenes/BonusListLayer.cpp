/*
 * Counts the gingerbread men found, shows the number and ends the game at the target. The count is
 * not stored here: it is worked out from the item table each time, so a find must be recorded
 * before the number is redrawn. `addGinger` does this in order, and `endHunt` then fades to the
 * clear scene.
 */
#include "Classes/Scenes/BonusListLayer.h"

#include "Classes/Common/Rules.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Items/ItemViewLayer.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Records/Item.h"
#include "Classes/Scenes/GameScene.h"

#include <algorithm>

namespace {

namespace Layout = Constants::BonusListLayer;

// Both ends belong to the range, so an item with the id 1101 or 1199 counts as a man.
constexpr int FIRST_GINGER_ID = 1101, LAST_GINGER_ID = 1199;

} // namespace

bool BonusListLayer::init()
{
    if (!BaseLayer::init())
        return false;
    const auto root = loadLayout(Layout::NAME);
    addChild(root);
    auto* plate = root->child(Layout::LAYER);
    setContentSize(plate->getContentSize());
    _number = plate->child<ImageView>(Layout::LABEL);
    showCount();
    // The counter is built in the first round too, but stays hidden.
    setVisible(isSecondRound());

    // The game was stopped between the last find and the clear scene. Wait until the scene has shown its bars and
    // started its music, or it would undo the ending.
    if (getGingerCount() == TARGET)
        after(SceneManager::FADE_SECONDS + 0.05f, endHunt);
    return true;
}

int BonusListLayer::getGingerCount()
{
    return static_cast<int>(std::ranges::count_if(Item::createAll(), [](const auto& item) {
        return item->getItemId() >= FIRST_GINGER_ID && item->getItemId() <= LAST_GINGER_ID && item->isGet();
    }));
}

void BonusListLayer::showCount()
{
    _number->loadTexture(Layout::NUMBER(getGingerCount()));
}

void BonusListLayer::addGinger(LocationType location)
{
    auto* man = ItemManager::getInstance()->getItem(location);
    man->obtainItem();
    man->use();
    // Saved before anything is shown. If the game stops right after the last find, `init` meets
    // the full count at the next start and ends the hunt then.
    CsvManager::getInstance()->saveAll();
    showCount();
    currentSceneLayer()->addChild(ItemViewLayer::createWithItemType(location));
    playEffect(Sound::ITEM_GET);
    if (getGingerCount() == TARGET)
        endHunt();
}

void BonusListLayer::endHunt()
{
    // `init` calls this after a delay, by which time the game scene may be gone.
    auto* game = GameScene::current();
    if (!game)
        return;
    blockInputAtLeast(2);
    blockInputAtMost(2);
    SoundManager::getInstance()->stopMusic(2);
    game->save();
    game->hiddenButtons();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    // The timer belongs to the game scene, and its second lies within the two for which input is
    // blocked.
    game->after(1, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Clear); });
}
