/*
 * Decides where a tap on the door leads in each round, and plays the walk out into the clear
 * scene. `setupDoor` binds a single tap, whose branches read the tables and the opacity of the
 * open door. `loadLayer` draws the nutcracker and plays the opening once after the lock is solved.
 * `NutCracker` marks the foot as used, which both of them read.
 */
#include "Classes/Objects/Right/Door.h"

#include "Classes/Manager/SceneManager.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Objects/Right/RightWallState.h"
#include "Classes/Platform/NativeLauncher.h"
#include "Classes/Scenes/GameScene.h"

using namespace Actions;

namespace {

constexpr float ZOOM_SECONDS = 5;

} // namespace

void Door::setupDoor()
{
    onTap(Name::OPEN, [this] {
        // The part is opaque only after its fade-in or `showOpen`, so a tap on a shut or still
        // opening door cannot leave the cabin.
        if (isOpaque(Name::OPEN) && !isSecondRound())
            leaveTheCabin();
        else if (isSecondRound() ? isUsed(ITEM_FOOT) : isComplete(DOOR_UNLOCKED))
            showOpen();
        else if (!isComplete(DOOR_UNLOCKED) && isShown(Name::OBJ))
            showNextLayer(NutCracker::create());
        else if (!isComplete(DOOR_UNLOCKED))
            showNextLayer(DoorInput::create());
    });
}

void Door::loadLayer()
{
    showIf(Name::OBJ, isNutcrackerAtTheDoor());
    showIf(Name::FOOT, hasNutcrackerHisFoot());
    // Must stand before `openOnce`, which records `DOOR_OPENED` and would make this test false.
    // The 3 seconds cover its delay of 1 and the fade of 2.
    if (isComplete(DOOR_UNLOCKED) && !isComplete(DOOR_OPENED))
        blockInputAtLeast(3);
    openOnce(DOOR_UNLOCKED, DOOR_OPENED, 1, [this] {
        playEffect(Sound::DOOR_OPEN_OLD);
        animate(Name::OPEN, fadeIn(2));
    });
}

/// A door view made after the door was opened starts shut, so the first tap opens it again.
void Door::showOpen()
{
    playEffect(Sound::DOOR_OPEN);
    blockInputAtMost(0.2f);
    opaqueIf(Name::OPEN, true);
    // In the second round the door leads nowhere.
    part(Name::OPEN)->setTouchEnabled(!isSecondRound());
}

void Door::leaveTheCabin()
{
    // Held until the call at the end of the white's sequence, which has to be reached for input to
    // return.
    beginSharedInputBlock();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    page()->runAction(scaleTo(ZOOM_SECONDS, 2));
    SoundManager::getInstance()->stopMusic(ZOOM_SECONDS);
    if (auto* game = GameScene::current())
        game->hiddenButtons();

    const auto white = BaseLayer::create(Colors::WHITE);
    white->setOpacity(TRANSPARENT);
    // A wait of 1 second and a fade of 4 make the white full just as the 5-second zoom ends.
    white->runAction(sequence(delay(1), fadeIn(ZOOM_SECONDS - 1), call([] {
                                  SceneManager::getInstance()->sceneWithFade(SceneManager::SceneType::Clear);
                                  endSharedInputBlock();
                              })));
    currentSceneLayer()->addChild(white);
}

void NutCracker::setup()
{
    onTap([this] {
        if (!isSelected(ITEM_FOOT))
            return;
        blockInputAtMost(1);
        playEffect(Sound::GREATE);
        // The foot counts as used only once it has faded in, a second after the tap.
        animate(Name::FOOT, fadeIn(1), call([] { useItem(ITEM_FOOT); }));
    });
}

void NutCracker::loadLayer()
{
    opaqueIf(Name::FOOT, isUsed(ITEM_FOOT));
}
