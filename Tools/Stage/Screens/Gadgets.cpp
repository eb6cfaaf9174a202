#include "Classes/Gadgets/CoinInsertLayer.h"
#include "Classes/Gadgets/GameAdLayer.h"
#include "Classes/Gadgets/GameMachineLayer.h"
#include "Classes/Gadgets/IndicatorLayer.h"
#include "Classes/Gadgets/KeyBoardLayer.h"
#include "Classes/Gadgets/RurivezadUreza.h"
#include "Classes/Gadgets/SmartPhoneLayer.h"
#include "Classes/Gadgets/StoreInput.h"
#include "Classes/Manager/Animator.h"
#include "Classes/Scenes/GameScene.h"
#include "Tools/Stage/Screens/Screens.h"

namespace {

constexpr auto MOVIE = "snowfall.mp4";
constexpr float MOVIE_SECONDS = 4;

/// Adds the overlay to the current scene and lets it begin.
template <class Overlay>
Overlay* showOverlay(void (Overlay::*begin)())
{
    const auto overlay = Overlay::create();
    currentSceneLayer()->addChild(overlay);
    ((*overlay).*begin)();
    return overlay.get();
}

} // namespace

void Screens::addGadgets(Table& table)
{
    addViews<RurivezadUreza, GameMachineLayer, CoinInsertLayer>(table);
    // With 1, the phone installs its second game before the player's eyes, as nothing in the game makes it do.
    table["SmartPhoneLayer"] = {.show =
                                    [](int install) {
                                        const auto phone = SmartPhoneLayer::create();
                                        Page::showNextLayer(phone);
                                        if (install == 1)
                                            phone->startInstall();
                                    },
                                .isView = true};
    addOverlays<GameAdLayer>(table);
    // The prompt lies over the view on top, as the phone and the shop lay it.
    table["StoreInput"] = {[](int) {
        if (auto* game = GameScene::current())
            game->getObjectLayers().back()->addChild(StoreInput::create());
    }};
    table["KeyBoardLayer"] = {[](int) { showOverlay(&KeyBoardLayer::show); }};
    // With a number, the indicator stops after that many seconds; without, it stays.
    table["IndicatorLayer"] = {[](int seconds) {
        auto* indicator = showOverlay(&IndicatorLayer::startAnimation);
        if (seconds > 0)
            indicator->after(static_cast<float>(seconds), [indicator] { indicator->stopAnimation(); });
    }};
    // 0 plays the video, 1 covers the screen and wipes it open again, 2 wipes over to the title.
    table["Animator"] = {[](int effect) {
        constexpr float WIPE_SECONDS = 1;
        if (effect == 1)
            Animator::getInstance()->clipping(true, true, WIPE_SECONDS, currentSceneLayer());
        else if (effect == 2)
            SceneManager::getInstance()->sceneWithClipping(SceneManager::SceneType::Title, WIPE_SECONDS);
        else
            Animator::getInstance()->showMovie(MOVIE, MOVIE_SECONDS);
    }};
}
