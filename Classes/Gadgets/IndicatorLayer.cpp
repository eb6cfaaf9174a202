#include "Classes/Gadgets/IndicatorLayer.h"

#include "Classes/Common/InputBlocks.h"
#include "Engine/Particles/ParticleSystem.h"

using namespace Actions;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr std::uint8_t DIMMED = 204;

} // namespace

IndicatorLayer::IndicatorLayer() = default;
IndicatorLayer::~IndicatorLayer() = default;

bool IndicatorLayer::init()
{
    if (!BaseLayer::init(Colors::BLACK.withAlpha(TRANSPARENT)))
        return false;
    setSwallowTouches(false);
    // A missing effect is reported by the particle system, which then emits nothing: the overlay still darkens.
    _particle = Engine::ParticleSystem::create(PARTICLE_FILE);
    _particle->resetSystem();
    _particle->setAutoRemoveOnFinish(true);
    _particle->setPosition(windowSize().center());
    _particle->setScale(0.5f);
    _particle->setVisible(false);
    addChild(_particle, 100);
    return true;
}

void IndicatorLayer::startAnimation()
{
    _particle->setVisible(true);
    runAction(fadeTo(FADE_SECONDS, DIMMED));
    _animating = true;
    beginSharedInputBlock();
    // A long operation ends by `stopAnimation`, never by this.
    after(30, [] {});
}

void IndicatorLayer::stopAnimation()
{
    _particle->setVisible(false);
    stopAllActions();
    runAction(fadeOut(FADE_SECONDS));
    _animating = false;
    endSharedInputBlock();
}
