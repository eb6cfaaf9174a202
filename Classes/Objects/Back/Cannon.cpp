#include "Classes/Objects/Back/Cannon.h"

#include "Classes/Constants/Constants.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Objects/Back/BackWallState.h"
#include "Classes/Objects/Back/Tree.h"
#include "Engine/Particles/ParticleSystem.h"

using namespace Actions;

void Cannon::setup()
{
    onTap(Name::FUSE, [this] { lightFuse(); });
}

void Cannon::showState(const Page& page)
{
    const bool firedThisRound = isComplete(isSecondRound() ? CANNON_FIRED_2 : CANNON_FIRED);
    page.opaqueIf(Name::FUSE, !firedThisRound);
    page.showIf(Name::BONUS, isGingerInCannon());
    Tree::showBurstBallAndNutcracker(page);
    // The burst ball's coin lies on the floor in front of the cannon until it is picked up in the wider view.
    page.showIf(Name::COIN, isPartyBallBurst() && !isGot(ITEM_CANNON_COIN));
}

void Cannon::lightFuse()
{
    // The second round's match needs no fuse: it fires blanks for as long as the player likes.
    const bool lights = (isSelected(ITEM_MATCH) && isOpaque(Name::FUSE)) || isSelected(ITEM_MATCH_2);
    if (!lights)
        return;
    playEffect(Sound::FUSE);
    complete(isShown(Name::BONUS) ? CANNON_FIRED_2 : CANNON_FIRED);
    // The match stays in the bar, but has burnt out.
    ItemManager::getInstance()->loadTexture();
    blockInputAtMost(5);
    animate(Name::FUSE, delay(1), fadeOut(1));
    showParticle();
    animate(Name::BLACK, delay(2), easeInOut(fadeIn(1)), delay(0.5f), call([this] { blast(); }), delay(0.5f),
            easeInOut(fadeOut(1)));
}

void Cannon::showParticle()
{
    after(0.1f, [this] {
        const auto spark = Engine::ParticleSystem::create(Constants::Particle::FUSE);
        spark->setScale(0.3f);
        spark->setPosition(part(Name::FUSE)->getPosition());
        page()->addChild(spark, 100);
        after(1.5f, [spark] { spark->stopSystem(); });
        after(2, [spark] { spark->removeFromParent(); });
    });
}

void Cannon::blast()
{
    if (isShown(Name::BONUS)) {
        playEffect(Sound::BOMB);
        playEffectAfter(1, Sound::DHUKUSHI);
    } else {
        for (int bang = 0; bang < 5; ++bang)
            playEffectAfter(0.15f * bang, Sound::BOMB);
    }
    loadLayer();
}
