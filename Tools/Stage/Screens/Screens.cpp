/*
 * Builds the table that maps class names to the ways of showing them, by running the `add...`
 * function of each group over one map. `Stage::open` looks names up in it. Scenes and locks are
 * registered here, the other groups in files of their own.
 */
#include "Tools/Stage/Screens/Screens.h"

#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Objects/SampleLayer.h"

namespace Screens {

const Table& all()
{
    // Built once, on the first call. Later calls return the same object, so an iterator from one
    // `all()` may be compared with the `end()` of another, as `Stage::open` does.
    static const Table screens = [] {
        Table table;
        // For a name added twice the order counts: `addViews` and `addOverlays` keep the entry
        // already there, while an assignment through `table[...]` replaces it.
        for (const auto add : {addScenes, addStory, addGameLayers, addLocks, addFrontWall, addRightWall, addBackWall,
                               addLeftWall, addMiniGames, addGadgets, addDialogs})
            add(table);
        addViews<SampleLayer>(table);
        return table;
    }();
    return screens;
}

void addScenes(Table& table)
{
    using enum SceneManager::SceneType;
    const std::map<std::string, SceneManager::SceneType> scenes{{"TitleScene", Title},
                                                                {"GameScene", Game},
                                                                {"ClearScene", Clear},
                                                                {"CreditScene", Credit},
                                                                {"SplashScene", Splash}};
    for (const auto& scene : scenes)
        table[scene.first] = {[type = scene.second](int) { SceneManager::getInstance()->sceneWithFade(type); }, false};
    // The room is always there.
    table["HomeLayer"] = {.show = [](int) {}, .isView = true};
}

void addLocks(Table& table)
{
    addViews<FireplaceBlackInput, FireplaceBlackInput2, DoorInput, ToasterDrawerInputTop, ToasterDrawerInputCenter,
             ToasterDrawerInputBottom, ToasterDrawerInputCenter2, ToasterDrawerInputBottom2, LampInput,
             RefrigeratorDoorInput, RefrigeratorTopInput, RefrigeratorBottomInput, TvDrawerInputTop,
             TvDrawerInputCenter, TvDrawerInputBottom, TvDrawerInputCenter2>(table);
}

} // namespace Screens
