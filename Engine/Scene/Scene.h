#pragma once

#include "Engine/Scene/Layer.h"

namespace Engine {

/// The root of a tree that the director can run.
class Scene : public Layer {
private:
    friend class Director;

    void start() { enterTree(); }
    void stop() { leaveTree(); }
};

} // namespace Engine
