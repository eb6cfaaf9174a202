/*
 * Registers the menu-like layers, the result panel, the hint and the item views in the screen
 * table. Most entries add a new layer to the current scene, while the hint entry asks
 * `ProgressManager` for it.
 */
#include "Classes/Items/ItemViewLayer.h"
#include "Classes/Manager/ProgressManager.h"
#include "Classes/Scenes/MemoLayer.h"
#include "Classes/Scenes/MenuLayer.h"
#include "Classes/Scenes/ResultLayer.h"
#include "Classes/Scenes/SettingLayer.h"
#include "Classes/Scenes/TvAction.h"
#include "Tools/Stage/Screens/Screens.h"

void Screens::addGameLayers(Table& table)
{
    addOverlays<MenuLayer, SettingLayer, MemoLayer, TvAction>(table);
    // Nothing starts the result panel's presentation but this, over whatever scene is current.
    table["ResultLayer"] = {[](int) {
                                const auto panel = ResultLayer::create();
                                panel->show();
                                currentSceneLayer()->addChild(panel);
                            },
                            false};
    table["HintViewLayer"] = {[](int) { ProgressManager::getInstance()->provideIncentive(); }};

    // The number is the item to show; without one, each shows an item of its own.
    const std::map<std::string, ItemType> itemViews{{"ItemViewLayer", ITEM_HAMMER},
                                                    {"Bank", ITEM_BANK},
                                                    {"Gun", ITEM_GUN},
                                                    {"Match", ITEM_MATCH_BOX},
                                                    {"PetBottle", ITEM_PET_BOTTLE},
                                                    {"Recorder", ITEM_RECORDER_BODY},
                                                    {"Wine", ITEM_WINE}};
    for (const auto& view : itemViews) {
        // `usual` is captured by value because `itemViews` is gone once this function returns. A
        // script line without a number passes 0, so "open Gun" shows `ITEM_GUN`, while "open Gun
        // 5" shows the item with the id 5.
        table[view.first] = {[usual = view.second](int id) {
            currentSceneLayer()->addChild(ItemViewLayer::createWithItemType(id ? static_cast<ItemType>(id) : usual));
        }};
    }
}
