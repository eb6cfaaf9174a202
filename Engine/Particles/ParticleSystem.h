#pragma once

#include "Engine/Particles/Effect.h"
#include "Engine/Scene/Node.h"

#include <random>

namespace Engine {

class Texture;

/// Emits an effect's particles from its position, from the moment it runs.
class ParticleSystem : public Node {
public:
    /// Never null: a missing or malformed file is reported, and gives a system that emits nothing.
    static Ptr<ParticleSystem> create(const std::string& file);

    /// Drops all particles and emits from the beginning.
    void resetSystem();
    /// Stops emitting; particles already out live on.
    void stopSystem() { _emitting = false; }
    bool isActive() const { return _emitting; }
    std::size_t getParticleCount() const { return _particles.size(); }
    void setAutoRemoveOnFinish(bool remove) { _removeWhenDone = remove; }

    void update(float seconds) override;

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) const override;
    void onEnter() override { scheduleUpdate(); }

private:
    struct Particle {
        Point origin, velocity;
        float life, size, rotation, spin, sway, phase;
        float age;
    };

    void advance(float seconds);
    void emit(float age);

    Effect _effect;
    std::shared_ptr<Texture> _texture;
    /// A source of its own, so that a flame does not change the game's luck.
    std::minstd_rand _random;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;
    float _pendingPrewarm = 0;
    bool _emitting = false;
    bool _removeWhenDone = false;
};

} // namespace Engine
