#include "Classes/Objects/Front/FireplaceBlack.h"

#include "Classes/Objects/Front/FrontWallState.h"
#include "Classes/Objects/Front/Sofa.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Engine/Particles/ParticleSystem.h"

namespace {

constexpr auto LOGS_BEHIND_WINDOW = "1";
constexpr auto LOGS_IN_THE_OPEN = "2";

} // namespace

void FireplaceBlackView::setup()
{
    opens<Sofa>(Name::OBJ);
    opens<SnowmanFireplace>(Name::SNOWMAN);
    opens<FireplaceBlack>(Name::FIREPLACE);
}

void FireplaceBlackView::loadLayer()
{
    showIf(Name::CARROT, isCarrotInTheTub());
    // The sofa with its cushion.
    opaqueIf(Name::OBJ, isSecondRound());
    showIf(Name::BONUS, isHiding(GINGER_IN_FIREPLACE));
    opaqueIf(Name::SNOWMAN, !hasSnowmanMelted());
    showIf(Name::WOOD, !isSecondRound());
    showIf(Name::PARTICLE, isBlackFireBurning());
}

void FireplaceBlack::setup()
{
    onTap(Name::OPEN, [this] { tapDoor(); });
    onTap(Name::SNOWMAN, [this] {
        showNextLayer(SnowmanFireplace::create());
        if (isOpaque(Name::OPEN))
            close();
    });
    setBonusGameItem(GINGER_IN_FIREPLACE, part(Name::BONUS));
    showIf(Name::BONUS, false);
}

void FireplaceBlack::loadLayer()
{
    if (isSecondRound())
        openOnce(FIREPLACE_UNLOCKED_2, FIREPLACE_OPENED_2, 1, [this] { open(); });
    else
        openOnce(FIREPLACE_UNLOCKED, FIREPLACE_OPENED, 1, [this] { open(); });

    showThroughWindow();
    opaqueIf(Name::SNOWMAN, !hasSnowmanMelted());
    opaqueIf(Name::CARROT, isCarrotInTheTub());
    showIf(Name::PARTICLE, isBlackFireBurning());
}

void FireplaceBlack::open()
{
    showIf(Name::BONUS, isHiding(GINGER_IN_FIREPLACE));
    showIf(LOGS_IN_THE_OPEN, !isSecondRound());
    opaqueIf(Name::OPEN, true);
    playEffect(Sound::DOOR_OPEN_LIGHT);
}

void FireplaceBlack::close()
{
    showThroughWindow();
    showIf(Name::BONUS, false);
    showIf(LOGS_IN_THE_OPEN, false);
    opaqueIf(Name::OPEN, false);
    playEffect(Sound::DOOR_CLOSE_LIGHT);
}

void FireplaceBlack::tapDoor()
{
    if (!isComplete(FIREPLACE_UNLOCKED))
        showNextLayer(FireplaceBlackInput::create());
    else if (isSecondRound() && !isComplete(FIREPLACE_UNLOCKED_2))
        showNextLayer(FireplaceBlackInput2::create());
    else if (isTransparent(Name::OPEN))
        open();
    // The cannon burns the first match down; only Santa's match stick lights it again.
    else if (isSelected(ITEM_MATCH) && isUsed(ITEM_SANTAS_MATCH_STICK))
        lightFire();
    else
        close();
}

void FireplaceBlack::lightFire()
{
    useItem(ITEM_MATCH);
    ignoreInputFor(2.5f);
    playEffect(Sound::CUSHION, 0.7f);
    playEffectAfter(2.5f, Sound::GREATE);
    part<Engine::ParticleSystem>(Name::PARTICLE)->resetSystem();
    showIf(Name::PARTICLE, true);
    animate(Name::SNOWMAN, Actions::delay(1.5f), Actions::fadeOut(1));
    animate(Name::CARROT, Actions::delay(1.5f), Actions::fadeIn(1));
}

void FireplaceBlack::showThroughWindow()
{
    showIf(Name::OBJ, isHiding(GINGER_IN_FIREPLACE));
    showIf(LOGS_BEHIND_WINDOW, !isSecondRound());
}

void SnowmanFireplace::loadLayer()
{
    showIf(Name::CARROT, isCarrotInTheTub());
    showIf(Name::SNOWMAN, !hasSnowmanMelted());
    showIf(Name::PARTICLE, isBlackFireBurning());
}
