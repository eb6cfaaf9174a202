#pragma once

#include "Classes/Manager/SceneManager.h"
#include "Classes/Objects/ObjectLayer.h"
#include "Tools/Stage/Stage.h"

#include <map>

/// What the stage's `open` can show, by class name.
namespace Screens {

struct Screen {
    std::function<void(int argument)> show;
    bool needsGameScene = true;
    /// It goes on the game scene's stack, and is on top once shown.
    bool isView = false;
};

using Table = std::map<std::string, Screen>;

const Table& all();

/// Views go on the game scene's stack.
template <class... Views>
void addViews(Table& table)
{
    (table.emplace(classNameOf(typeid(Views)),
                   Screen{.show = [](int) { Page::showNextLayer(Views::create()); }, .isView = true}),
     ...);
}

/// Overlays go on top of the game scene.
template <class... Overlays>
void addOverlays(Table& table)
{
    (table.emplace(classNameOf(typeid(Overlays)),
                   Screen{[](int) { currentSceneLayer()->addChild(Overlays::create()); }}),
     ...);
}

void addScenes(Table& table);
void addStory(Table& table);
void addGameLayers(Table& table);
void addLocks(Table& table);
void addFrontWall(Table& table);
void addRightWall(Table& table);
void addBackWall(Table& table);
void addLeftWall(Table& table);
void addMiniGames(Table& table);
void addGadgets(Table& table);
void addDialogs(Table& table);

} // namespace Screens
