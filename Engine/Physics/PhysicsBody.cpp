/*
 * Wraps a Chipmunk body and its shapes for one node. `Parts` owns the library's objects, and the
 * constructor ties them back to the `PhysicsBody`, which is how callbacks find it. Changes of
 * type, mass or rotation all go through `updateMass`, which keeps the library's mass and moment in
 * line with the fields.
 */
#include "Engine/Physics/PhysicsBody.h"

#include "Engine/Physics/PhysicsParts.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Chipmunk calls this in place of its own velocity update. Gravity and damping are applied first,
// so the limit holds for their result: (30, 40) under a limit of 25 becomes (15, 20).
void limitVelocity(cpBody* body, cpVect gravity, cpFloat damping, cpFloat seconds)
{
    cpBodyUpdateVelocity(body, gravity, damping, seconds);
    const float limit = static_cast<PhysicsBody*>(cpBodyGetUserData(body))->getVelocityLimit();
    const cpVect velocity = cpBodyGetVelocity(body);
    if (cpvlength(velocity) > limit)
        cpBodySetVelocity(body, cpvclamp(velocity, limit));
}

} // namespace

PhysicsBody::Parts::Parts(Outline outline, float radius, Size box, std::vector<Point> points, float border)
    : outline(outline)
    , radius(radius)
    , box(box)
    , points(std::move(points))
    , border(border)
    , body(cpBodyNew(1, INFINITY))
{
    switch (outline) {
    case Outline::Circle:
        shapes.push_back(cpCircleShapeNew(body, radius, cpvzero));
        break;
    case Outline::Box:
        shapes.push_back(cpBoxShapeNew(body, box.width, box.height, 0));
        break;
    case Outline::Chain:
        // `this->` matters: the parameter of the same name has been moved from. Fewer than two
        // points give no shape. The library takes a radius, hence half the border.
        for (std::size_t i = 1; i < this->points.size(); ++i)
            shapes.push_back(cpSegmentShapeNew(body, toVect(this->points[i - 1]), toVect(this->points[i]), border / 2));
        break;
    }
}

// The shapes refer to the body, so they go first. The world holds a reference to each attached
// body until it has taken the parts out of its space, so they are not freed while still in it.
PhysicsBody::Parts::~Parts()
{
    for (cpShape* shape : shapes)
        cpShapeFree(shape);
    cpBodyFree(body);
}

double PhysicsBody::Parts::momentFor(float mass) const
{
    switch (outline) {
    case Outline::Circle:
        return cpMomentForCircle(mass, 0, radius, cpvzero);
    case Outline::Box:
        return cpMomentForBox(mass, box.width, box.height);
    case Outline::Chain:
        break;
    }
    double moment = 0;
    // The mass is split evenly between the edges, whatever their lengths: a mass of 6 over three
    // points gives 3 to each of two edges. The count becomes a double before 1 is taken off, so an
    // empty list does not wrap around.
    const double share = mass / std::max<double>(1, static_cast<double>(points.size()) - 1);
    for (std::size_t i = 1; i < points.size(); ++i)
        moment += cpMomentForSegment(share, toVect(points[i - 1]), toVect(points[i]), border / 2);
    return moment;
}

PhysicsBody::PhysicsBody(std::unique_ptr<Parts> parts, PhysicsMaterial material)
    : _parts(std::move(parts))
{
    cpBodySetUserData(_parts->body, this);
    cpBodySetVelocityUpdateFunc(_parts->body, limitVelocity);
    for (cpShape* shape : _parts->shapes) {
        cpShapeSetUserData(shape, this);
        cpShapeSetElasticity(shape, material.restitution);
        cpShapeSetFriction(shape, material.friction);
    }
    updateMass();
}

PhysicsBody::~PhysicsBody() = default;

Ptr<PhysicsBody> PhysicsBody::createCircle(float radius, PhysicsMaterial material)
{
    return new PhysicsBody(std::make_unique<Parts>(Parts::Outline::Circle, radius, Size{}, std::vector<Point>{}, 0),
                           material);
}

Ptr<PhysicsBody> PhysicsBody::createBox(Size size, PhysicsMaterial material)
{
    return new PhysicsBody(std::make_unique<Parts>(Parts::Outline::Box, 0, size, std::vector<Point>{}, 0), material);
}

// The points are relative to the body's centre, so (0, 0) lies at the centre of the node's box.
Ptr<PhysicsBody> PhysicsBody::createEdgeChain(const std::vector<Point>& points, PhysicsMaterial material, float border)
{
    return new PhysicsBody(std::make_unique<Parts>(Parts::Outline::Chain, 0, Size{}, points, border), material);
}

void PhysicsBody::setDynamic(bool dynamic)
{
    _dynamic = dynamic;
    // Changing the type makes Chipmunk reset the mass and moment, so `updateMass` has to come
    // after it.
    cpBodySetType(_parts->body, dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC);
    updateMass();
}

void PhysicsBody::setRotationEnable(bool enabled)
{
    _rotates = enabled;
    updateMass();
}

// For a body that is not dynamic the mass is only remembered, and applied once it turns dynamic.
void PhysicsBody::setMass(float mass)
{
    _mass = mass;
    updateMass();
}

void PhysicsBody::updateMass()
{
    // Only a dynamic body has a mass; one that does not rotate has an endless moment.
    if (!_dynamic)
        return;
    cpBodySetMass(_parts->body, _mass);
    cpBodySetMoment(_parts->body, _rotates ? _parts->momentFor(_mass) : INFINITY);
    // An endless moment only keeps the spin from changing, so a spin already there has to be
    // stopped.
    if (!_rotates)
        cpBodySetAngularVelocity(_parts->body, 0);
}

// Lasts only for a dynamic body; the world sets the velocity of any other to zero before it steps.
void PhysicsBody::setVelocity(Point velocity)
{
    cpBodySetVelocity(_parts->body, toVect(velocity));
}

Point PhysicsBody::getVelocity() const
{
    return toPoint(cpBodyGetVelocity(_parts->body));
}

} // namespace Engine
