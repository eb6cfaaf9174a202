#include "Classes/Objects/Front/SantaFloor.h"

#include "Classes/Objects/Front/FrontWallState.h"

void SantaFloor::setup()
{
    opens<SantaFloorBag>(Name::BAG);
    onTap(Name::SANTA, [this] {
        if (isSelected(ITEM_ENERGY_DRINK))
            drink();
        else if (!_snoring && isShown(Name::BOTTLE))
            snore();
    });
}

void SantaFloor::loadLayer()
{
    showIf(Name::CANDY, isUsed(ITEM_CANDY));
    showIf(Name::BONUS, isHiding(GINGER_BEHIND_BAG));
    showIf(Name::BOTTLE, isSecondRound());
    showIf(Name::KEY, !isGot(ITEM_KEY));
}

void SantaFloor::drink()
{
    blockInputAtLeast(3.5f);
    // Input is free a second before this view leaves, and a view opened then would be popped in its place.
    part(Name::BAG)->setTouchEnabled(false);
    useItem(ITEM_ENERGY_DRINK);
    playEffectAfter(1, Sound::DRINK);
    animate(Name::BLACK, Actions::fadeIn(0.5f), Actions::delay(2), Actions::call([this] { close(); }));
}

void SantaFloor::snore()
{
    _snoring = true;
    playEffectAfter(1, Sound::SLEEP_MAN);
    after(4, [this] { _snoring = false; });
}

void SantaFloorBag::setup()
{
    setItemEvent(ITEM_KEY, part(Name::KEY));
    setBonusGameItem(GINGER_BEHIND_BAG, part(Name::BONUS));
}

void SantaFloorBag::loadLayer()
{
    // His empty bottle and his boot prints.
    showIf(Name::NONE, isSackLeftBehind());
}
