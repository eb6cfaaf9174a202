#pragma once

#include "Engine/Scene/Layer.h"

#include <memory>

namespace Engine {

class PhysicsWorld;

/// The root of a tree that the director can run. Its bodies live in its own physics world.
class Scene : public Layer {
public:
    Scene();
    ~Scene() override;

    PhysicsWorld& getPhysicsWorld() const { return *_physics; }

private:
    friend class Director;

    void start() { enterTree(); }
    void stop() { leaveTree(); }

    std::unique_ptr<PhysicsWorld> _physics;
};

} // namespace Engine
