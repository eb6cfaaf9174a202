#include "Classes/Objects/Left/FireplaceWhite.h"

#include "Classes/Objects/Left/LeftWallState.h"
#include "Classes/Objects/Left/SocksBlue.h"
#include "Engine/Particles/ParticleSystem.h"

using namespace Actions;

void FireplaceWhite::showFireAndMantel(const Page& picture, Faded faded)
{
    const bool santaGotUp = isUsed(ITEM_ENERGY_DRINK);
    picture.showIf(Name::PARTICLE, !isUsed(ITEM_PET_BOTTLE));
    picture.showIf(Name::WOOD, !isUsed(ITEM_PET_BOTTLE), faded);
    picture.showIf(Name::SOCKS, santaGotUp && !isSecondRound());
    picture.showIf(Name::NONE, !santaGotUp);
}

void FireplaceWhite::setup()
{
    opens<SocksBlue>(Name::BONUS);
    onTap(Name::WOOD, [this] {
        if (isSelected(ITEM_PET_BOTTLE) && isComplete(BOTTLE_OPENED))
            douse();
    });
}

void FireplaceWhite::loadLayer()
{
    // The wood is where the bottle is used, and fades as the fire goes out.
    showFireAndMantel(*this, {Name::WOOD});
    showIf(Name::BONUS, isBlueStockingHanging());
}

/// Santa's boots are drawn with the wood, so he falls under cover of the dark.
void FireplaceWhite::douse()
{
    useItem(ITEM_PET_BOTTLE);
    playEffect(Sound::FUSE);
    blockInputAtMost(6);
    part<Engine::ParticleSystem>(Name::PARTICLE)->stopSystem();
    playEffectAfter(3, Sound::FALL_OBJ);
    animate(Name::WOOD, delay(3), fadeOut(0.5f));
    animate(Name::BLACK, delay(2), fadeIn(0.5f), delay(3), fadeOut(0.5f));
}
