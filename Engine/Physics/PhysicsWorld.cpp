/*
 * Runs a Chipmunk space in line with the scene's nodes. Each `step` first puts bodies where their
 * nodes are, then advances the space in short steps, moves the nodes of dynamic bodies, and last
 * makes the additions and removals asked for meanwhile. Contacts arrive during the short steps
 * through `begin` and `postSolve`, which pass them on to the listeners.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Physics/PhysicsParts.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Fast bodies must not pass through thin edges between two steps.
constexpr float LONGEST_STEP = 1.0f / 120;

// Both directions must match. As the contact-test mask starts at 0, nothing is reported until both
// bodies have set theirs: categories 1 and 2 meet when the first tests for 2 and the second for 1.
bool meet(const PhysicsBody& a, const PhysicsBody& b)
{
    return (a.getCategoryBitmask() & b.getContactTestBitmask()) && (b.getCategoryBitmask() & a.getContactTestBitmask());
}

// Decides on the push alone, apart from `meet`: two bodies may be reported and still pass through
// each other.
bool collide(const PhysicsBody& a, const PhysicsBody& b)
{
    return (a.getCategoryBitmask() & b.getCollisionBitmask()) && (b.getCategoryBitmask() & a.getCollisionBitmask());
}

// The library chooses which body comes as `a`, so a listener should be ready for either order.
PhysicsContact contactOf(cpArbiter* arbiter)
{
    CP_ARBITER_GET_SHAPES(arbiter, a, b);
    return {static_cast<PhysicsBody*>(cpShapeGetUserData(a)), static_cast<PhysicsBody*>(cpShapeGetUserData(b))};
}

/// Where the centre of the node's box lies in the scene, and its turn there in degrees, clockwise.
std::pair<Point, float> placeOf(const Node& node)
{
    // Turns add up along the parents: 15 degrees inside a parent at 30 give 45.
    float angle = 0;
    for (const Node* n = &node; n; n = n->getParent())
        angle += n->getRotation();
    return {node.toWorld()(node.getContentSize().center()), angle};
}

/// The library's debug build announces its first space on standard output, which belongs to the stage's answers.
cpSpace* newSpace()
{
    static bool announced = false;
    if (std::exchange(announced, true))
        return cpSpaceNew();
    // Text already buffered must go out before the switch, or it would be lost with the
    // announcement.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0)
        dup2(nowhere, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    // The announcement may still sit in the buffer, so it is flushed while the output still leads
    // nowhere.
    std::fflush(stdout);
    if (output >= 0)
        dup2(output, STDOUT_FILENO);
    for (const int file : {output, nowhere}) {
        if (file >= 0)
            close(file);
    }
    return space;
}

} // namespace

// Owns the space. As a member of the world it is freed after the world's destructor body has run,
// so the bodies can still be taken out there.
struct PhysicsWorld::Space {
    Space()
        : space(newSpace())
    {
    }
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;
    ~Space() { cpSpaceFree(space); }

    cpSpace* space;
};

PhysicsWorld::PhysicsWorld()
    : _space(std::make_unique<Space>())
{
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(_space->space);
    // The handler keeps the world's bare address, which holds because a world can be neither
    // copied nor moved.
    handler->userData = this;
    handler->beginFunc = [](cpArbiter* arbiter, cpSpace*, cpDataPointer world) -> cpBool {
        auto contact = contactOf(arbiter);
        return static_cast<PhysicsWorld*>(world)->begin(contact);
    };
    handler->postSolveFunc = [](cpArbiter* arbiter, cpSpace*, cpDataPointer world) {
        auto contact = contactOf(arbiter);
        static_cast<PhysicsWorld*>(world)->postSolve(contact);
    };
}

PhysicsWorld::~PhysicsWorld()
{
    _pending.clear();
    // Goes through a copy, as `detach` erases from `_bodies`. Detaching also clears each body's
    // link to this world, which matters for bodies that live on.
    for (const auto& body : std::vector(_bodies))
        detach(*body);
}

void PhysicsWorld::setGravity(Point gravity)
{
    cpSpaceSetGravity(_space->space, toVect(gravity));
}

Point PhysicsWorld::getGravity() const
{
    return toPoint(cpSpaceGetGravity(_space->space));
}

void PhysicsWorld::addContactListener(Ptr<ContactListener> listener)
{
    // A null listener is ignored, and one added twice is still called once.
    if (listener && std::ranges::find(_listeners, listener.get(), &Ptr<ContactListener>::get) == _listeners.end())
        _listeners.push_back(std::move(listener));
}

void PhysicsWorld::removeContactListener(const ContactListener* listener)
{
    std::erase_if(_listeners, [listener](const auto& each) { return each.get() == listener; });
}

void PhysicsWorld::add(PhysicsBody& body)
{
    // Chipmunk allows no bodies or shapes to be added or removed during a step, and listeners run
    // within one. The queue's reference keeps the body alive until its turn.
    if (_stepping)
        _pending.emplace_back(&body, true);
    else
        attach(body);
}

void PhysicsWorld::remove(PhysicsBody& body)
{
    // Until the whole `step` is over, a body removed here still takes part.
    if (_stepping)
        _pending.emplace_back(&body, false);
    else
        detach(body);
}

void PhysicsWorld::attach(PhysicsBody& body)
{
    if (body._world == this)
        return;
    body._world = this;
    // NaN stands for "not placed yet" and makes the next `followNodes` put the body at its node.
    body._placedAt = {NAN, NAN};
    body._placedAngle = NAN;
    cpSpaceAddBody(_space->space, body._parts->body);
    for (cpShape* shape : body._parts->shapes)
        cpSpaceAddShape(_space->space, shape);
    _bodies.emplace_back(&body);
}

void PhysicsWorld::detach(PhysicsBody& body)
{
    if (body._world != this)
        return;
    body._world = nullptr;
    for (cpShape* shape : body._parts->shapes)
        cpSpaceRemoveShape(_space->space, shape);
    cpSpaceRemoveBody(_space->space, body._parts->body);
    // Comes last, as this may drop the last reference and destroy the body.
    std::erase_if(_bodies, [&body](const auto& each) { return each.get() == &body; });
}

void PhysicsWorld::step(float seconds)
{
    const float time = seconds * _speed;
    if (time <= 0)
        return;
    followNodes();
    _stepping = true;
    // Rounded up, so no step is longer than the limit: 0.02 s makes 2.4, hence 3 steps of about
    // 0.0067 s.
    const int steps = static_cast<int>(std::ceil(time / LONGEST_STEP));
    for (int i = 0; i < steps; ++i)
        cpSpaceStep(_space->space, time / steps);
    _stepping = false;
    moveNodes();
    // Made in the order asked for, so the last request wins. A repeated one does nothing, as
    // `attach` and `detach` check the body's world first.
    for (auto& [body, adding] : std::exchange(_pending, {}))
        adding ? attach(*body) : detach(*body);
}

/// Bodies go where their nodes have been put since the last step.
void PhysicsWorld::followNodes()
{
    for (const auto& body : _bodies) {
        const Node* node = body->getNode();
        if (!node)
            continue;
        const auto [centre, angle] = placeOf(*node);
        cpBody* parts = body->_parts->body;
        constexpr float MOVED = 1e-3f;
        // A dynamic body whose node was left alone keeps the library's own position, free of the
        // nodes' rounding. NaN needs its own test, because comparing with it gives false.
        if (!body->isDynamic() || std::isnan(body->_placedAt.x) || (centre - body->_placedAt).length() > MOVED)
            cpBodySetPosition(parts, toVect(centre));
        // Nodes turn clockwise in degrees, Chipmunk counter-clockwise in radians: 90 becomes about
        // -1.57.
        if (!body->isDynamic() || std::isnan(body->_placedAngle) || std::abs(angle - body->_placedAngle) > MOVED)
            cpBodySetAngle(parts, -toRadians(angle));
        if (!body->isDynamic())
            cpBodySetVelocity(parts, cpvzero);
        // Setting a position or angle by hand does not update the shapes in the space's index, so
        // collisions would be sought at the old place.
        cpSpaceReindexShapesForBody(_space->space, parts);
    }
}

/// Dynamic bodies take their nodes along.
void PhysicsWorld::moveNodes()
{
    for (const auto& body : _bodies) {
        Node* node = body->getNode();
        if (!body->isDynamic() || !node)
            continue;
        const float angle = placeOf(*node).second;
        const Point target = toPoint(cpBodyGetPosition(body->_parts->body));
        const float turn = static_cast<float>(-cpBodyGetAngle(body->_parts->body)) * 180 / std::numbers::pi_v<float>;
        // Only the difference in the scene is added, which leaves the parents' share out: a node
        // at 15 in a parent at 30 whose body stands at 50 goes to 20.
        node->setRotation(node->getRotation() + turn - angle);
        // The node's centre moves by the body's step, seen in the parent's space.
        const Transform toParent = node->getParent() ? node->getParent()->toWorld().inverse() : Transform{};
        // Measured after the rotation is set, since turning the node may shift the centre of its
        // box.
        const Point shift = toParent(target) - toParent(placeOf(*node).first);
        node->setPosition(node->getPosition() + shift);
        // Read back from the node rather than the body, so that rounding does not look like a move
        // at the next step.
        std::tie(body->_placedAt, body->_placedAngle) = placeOf(*node);
    }
}

bool PhysicsWorld::begin(PhysicsContact& contact)
{
    if (!contact.a || !contact.b)
        return false;
    bool accepted = true;
    if (meet(*contact.a, *contact.b)) {
        // A copy lets a listener add or remove listeners while being called. Each one is asked,
        // even after another has refused.
        for (const auto& listener : std::vector(_listeners)) {
            if (listener->onContactBegin && !listener->onContactBegin(contact))
                accepted = false;
        }
    }
    return accepted && collide(*contact.a, *contact.b);
}

// Runs for each short step, so a lasting contact can be reported several times in one `step`.
void PhysicsWorld::postSolve(PhysicsContact& contact)
{
    if (!contact.a || !contact.b || !meet(*contact.a, *contact.b))
        return;
    for (const auto& listener : std::vector(_listeners)) {
        if (listener->onContactPostSolve)
            listener->onContactPostSolve(contact);
    }
}

} // namespace Engine
