/*
 * Emits particles and draws them from formulas. A particle keeps the values it was born with and
 * its age; `draw` works out place, size, turn and color from these, so `update` only has to add
 * time, emit and drop the dead. `create` leaves the prewarm pending, and the first `update` spends
 * it as extra time.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Core/Director.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/TextureCache.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::size_t MOST_PARTICLES = 2000;
/// In radians per second.
constexpr float SWAY_SPEED = 1.7f;

} // namespace

Ptr<ParticleSystem> ParticleSystem::create(const std::string& file)
{
    auto system = make<ParticleSystem>();
    if (auto effect = Effect::load(file)) {
        // The texture is fetched before the effect is moved from, while `picture` still holds its
        // name.
        system->_texture = Director::get().textures().get(effect->picture);
        system->_effect = std::move(*effect);
        system->_pendingPrewarm = system->_effect.prewarm;
        system->_emitting = true;
    }
    return system;
}

// Also drops a prewarm not yet spent, so the effect builds up from nothing. A system whose file
// failed stays empty even so: its rate is 0.
void ParticleSystem::resetSystem()
{
    _particles.clear();
    _elapsed = _owed = _pendingPrewarm = 0;
    _emitting = true;
}

void ParticleSystem::update(float seconds)
{
    advance(seconds + std::exchange(_pendingPrewarm, 0));
    if (_removeWhenDone && !_emitting && _particles.empty())
        removeFromParent();
}

void ParticleSystem::advance(float seconds)
{
    // Older particles age before new ones are born, as a newborn already gets its age from `emit`.
    for (auto& particle : _particles)
        particle.age += seconds;
    if (_emitting) {
        const bool ends = _effect.duration >= 0 && _elapsed + seconds >= _effect.duration;
        // The last frame counts only up to the duration. Fractions carry over: at a rate of 100, a
        // frame of 0.025 s owes 2.5, which gives particles aged 0.015 and 0.005 and leaves 0.5.
        _owed += _effect.rate * (ends ? _effect.duration - _elapsed : seconds);
        // Each is born at its own moment of the frame, so that the stream is even at any frame rate.
        for (; _owed >= 1 && _particles.size() < MOST_PARTICLES; _owed -= 1)
            emit((_owed - 1) / _effect.rate);
        _elapsed += seconds;
        _emitting = !ends;
    }
    // This also drops particles born past their life in a long prewarm, or with a life of 0 or
    // less, so `draw` can divide by `life`.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float age)
{
    const auto pick = [this](Effect::Quantity quantity) {
        return quantity.value + quantity.variance * std::uniform_real_distribution<float>(-1, 1)(_random);
    };
    const float angle = toRadians(pick(_effect.angle));
    _particles.push_back({{pick(_effect.x), pick(_effect.y)},
                          Point{std::cos(angle), std::sin(angle)} * pick(_effect.speed),
                          pick(_effect.life),
                          pick(_effect.size),
                          pick(_effect.rotation),
                          pick(_effect.spin),
                          pick(_effect.sway),
                          pick({0, std::numbers::pi_v<float>}),
                          age});
}

void ParticleSystem::draw(DrawList& list, const Transform& transform, Color tint) const
{
    if (!_texture)
        return;
    // A fade of length 0 gives 1 without dividing. With a length of 0.2, a share of 0.05 gives
    // 0.25.
    const auto ramp = [](float share, float length) { return share < length ? share / length : 1; };
    for (const auto& particle : _particles) {
        const float age = particle.age, share = age / particle.life;
        const float size = particle.size * std::lerp(1.0f, _effect.growth, share);
        const float turn = toRadians(particle.rotation + particle.spin * age);
        // The axis carries the size as well as the turn, so the unit square drawn below needs no
        // scaling of its own.
        const Point axis = Point{std::cos(turn), -std::sin(turn)} * size;
        Point position = particle.origin + particle.velocity * age + _effect.gravity * (age * age / 2);
        // Taking off the sine of the phase makes the swing start at 0, so a particle is born
        // exactly at its origin.
        position.x += particle.sway * (std::sin(particle.phase + SWAY_SPEED * age) - std::sin(particle.phase));

        Color color = mix(_effect.startColor, _effect.endColor, share);
        color.a *= ramp(share, _effect.fadeIn) * ramp(1 - share, _effect.fadeOut);
        list.addPicture(transform * Transform{axis, {-axis.y, axis.x}, position}, {-0.5f, -0.5f, 1, 1}, _texture,
                        color * tint, _effect.additive ? DrawList::Blend::Add : DrawList::Blend::Over);
    }
}

} // namespace Engine
