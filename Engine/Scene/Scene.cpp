/*
 * Makes the scene's physics world and steps it from a timer of the scene.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

Scene::Scene()
    : _physics(std::make_unique<PhysicsWorld>())
{
    schedule("physics", [this](float seconds) { _physics->step(seconds); });
}

// PhysicsWorld is a complete type here, which unique_ptr needs to delete it.
Scene::~Scene() = default;

} // namespace Engine
