#pragma once

// Chipmunk stays behind this header, inside the engine's physics folder.

#include "Engine/Physics/PhysicsBody.h"

#include <chipmunk/chipmunk.h>

namespace Engine {

struct PhysicsBody::Parts {
    enum class Outline { Circle, Box, Chain };

    Parts(Outline outline, float radius, Size box, std::vector<Point> points, float border);
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;
    ~Parts();

    /// The moment of inertia of the outline for that mass.
    double momentFor(float mass) const;

    Outline outline;
    float radius;
    Size box;
    std::vector<Point> points;
    float border;
    cpBody* body;
    std::vector<cpShape*> shapes;
};

inline cpVect toVect(Point p)
{
    return cpv(p.x, p.y);
}

inline Point toPoint(cpVect v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

} // namespace Engine
