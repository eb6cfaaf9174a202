#include "Classes/Objects/Front/FireplaceBlack.h"

#include "Classes/Objects/Front/FrontWallState.h"
#include "Classes/Objects/Front/Sofa.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Engine/Particles/ParticleSystem.h"

namespace {

constexpr auto LOGS_BEHIND_WINDOW = "1";
constexpr auto LOGS_IN_THE_OPEN = "2";

} // namespace

void FireplaceBlackView::showCorner(const Page& picture, Faded faded)
{
    FireplaceBlack::showFireAndSnowman(picture, faded);
    picture.showIf(Name::WOOD, !isSecondRound());
    picture.showIf(Name::BONUS, isHiding(GINGER_IN_FIREPLACE));
}

void FireplaceBlackView::setup()
{
    opens<Sofa>(Name::OBJ);
    opens<SnowmanFireplace>(Name::SNOWMAN);
    opens<FireplaceBlack>(Name::FIREPLACE);
}

void FireplaceBlackView::loadLayer()
{
    // The snowman and the sofa with its cushion are spots that lead closer.
    showCorner(*this, {Name::SNOWMAN});
    opaqueIf(Name::OBJ, isSecondRound());
}

void FireplaceBlack::showFireAndSnowman(const Page& picture, Faded faded)
{
    picture.showIf(Name::PARTICLE, isBlackFireBurning());
    picture.showIf(Name::SNOWMAN, !hasSnowmanMelted(), faded);
    picture.showIf(Name::CARROT, isCarrotInTheTub(), faded);
}

void FireplaceBlack::setup()
{
    onTap(Name::OPEN, [this] { tapDoor(); });
    onTap(Name::SNOWMAN, [this] {
        _snowman = SnowmanFireplace::create();
        showNextLayer(_snowman);
        if (isOpaque(Name::OPEN))
            close();
    });
    setBonusGameItem(GINGER_IN_FIREPLACE, part(Name::BONUS));
    showIf(Name::BONUS, false);
}

void FireplaceBlack::loadLayer()
{
    // Either lock found solved and not yet followed by its opening opens the door. The round alone says which opening
    // that records, so a first-round lock left so by a stop just after it was solved opens the door in the second
    // round as well, on each visit, since its own opening is then never recorded.
    const bool unopened = (isComplete(FIREPLACE_UNLOCKED) && !isComplete(FIREPLACE_OPENED))
        || (isComplete(FIREPLACE_UNLOCKED_2) && !isComplete(FIREPLACE_OPENED_2));
    if (unopened) {
        complete(isSecondRound() ? FIREPLACE_OPENED_2 : FIREPLACE_OPENED);
        after(1, [this] { open(); });
    }

    showThroughWindow();
    // The snowman is a spot, and both he and the carrot fade as the fire is lit.
    showFireAndSnowman(*this, {Name::SNOWMAN, Name::CARROT});
}

void FireplaceBlack::showDoor(const Page& picture, bool open)
{
    picture.showIf(Name::BONUS, open && isHiding(GINGER_IN_FIREPLACE));
    picture.showIf(LOGS_IN_THE_OPEN, open && !isSecondRound());
    picture.opaqueIf(Name::OPEN, open);
}

void FireplaceBlack::open()
{
    swingDoor(true);
    playEffect(Sound::DOOR_OPEN_LIGHT);
}

void FireplaceBlack::close()
{
    showThroughWindow();
    swingDoor(false);
    playEffect(Sound::DOOR_CLOSE_LIGHT);
}

void FireplaceBlack::swingDoor(bool open)
{
    showDoor(*this, open);
    // A lock solved just before the snowman was tapped opens the door under his close-up, which shows its edge.
    if (_snowman && _snowman->getParent())
        showDoor(*_snowman, open);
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
    blockInputAtMost(2.5f);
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
    // The carrot is a pick-up spot here, so it is hidden rather than faded.
    FireplaceBlack::showFireAndSnowman(*this);
}
