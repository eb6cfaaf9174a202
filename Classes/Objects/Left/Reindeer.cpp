#include "Classes/Objects/Left/Reindeer.h"

#include "Classes/Objects/Left/LeftWallState.h"

using namespace Actions;

namespace {

/// The reindeer peeking in while it waits to come home.
constexpr auto AWAY = "away";

} // namespace

void Reindeer::showReindeer(const Page& picture, Faded faded)
{
    picture.showIf(Name::DEER, isReindeerHome(), faded);
    picture.showIf(AWAY, isReindeerAway());
    picture.showIf(Name::BONUS, isGingerOnReindeer());
}

void Reindeer::setup()
{
    setItemEvent(ITEM_STAR, part(Name::STAR));
    setBonusGameItem(GINGER_ON_REINDEER, part(Name::BONUS));
    onTap([this] {
        if (isSelected(ITEM_GUN) && isUsed(ITEM_CORK))
            shoot();
    });
}

void Reindeer::loadLayer()
{
    // The target.
    showIf(Name::OBJ, !isReindeerHome());
    showReindeer(*this);
}

/// The reindeer does not come at once: the room lets it in while the player looks elsewhere.
void Reindeer::shoot()
{
    constexpr Point BULLS_EYE{288.5f, 620};
    constexpr float FLIGHT_SECONDS = 1.5f;

    blockInputAtMost(3);
    useItem(ITEM_GUN);
    playEffect(Sound::CRACKER);
    playEffectAfter(3, Sound::GREATE);
    opaqueIf(Name::ACTION_, true);
    animate(Name::ACTION_, spawn(scaleTo(FLIGHT_SECONDS, 0.1f), moveTo(FLIGHT_SECONDS, BULLS_EYE)), fadeOut(0.2f));
    animate(Name::OBJ, delay(2), fadeOut(1));
    // It shows itself outside as the target goes.
    showIf(AWAY, true);
    opaqueIf(AWAY, false);
    animate(AWAY, delay(2), fadeIn(1));
}
