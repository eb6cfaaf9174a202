#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ptr.h"

#include <memory>
#include <vector>

namespace Engine {

class Node;
class PhysicsWorld;

/// What a body is made of. Two bodies that meet bounce by the product of their restitutions.
/// A body's mass is set by itself, whatever its size.
struct PhysicsMaterial {
    float restitution = 0;
    float friction = 0;
};

/// The physical side of a node, in the scene's points. It takes part while its node is in a running scene; its
/// centre is the centre of the node's box. A dynamic body moves its node; any other follows its node.
class PhysicsBody : public RefCounted {
public:
    static constexpr int ALL_BITS = -1;

    static Ptr<PhysicsBody> createCircle(float radius, PhysicsMaterial material = {});
    static Ptr<PhysicsBody> createBox(Size size, PhysicsMaterial material = {});
    /// Edges from each point to the next, `border` thick.
    static Ptr<PhysicsBody> createEdgeChain(const std::vector<Point>& points, PhysicsMaterial material = {},
                                            float border = 1);
    ~PhysicsBody() override;

    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    void setRotationEnable(bool enabled);
    void setMass(float mass);

    /// Two bodies collide when each one's category is in the other's collision mask.
    void setCategoryBitmask(int bits) { _category = bits; }
    int getCategoryBitmask() const { return _category; }
    void setCollisionBitmask(int bits) { _collision = bits; }
    int getCollisionBitmask() const { return _collision; }
    /// A meeting is reported when each one's category is in the other's contact-test mask.
    void setContactTestBitmask(int bits) { _contactTest = bits; }
    int getContactTestBitmask() const { return _contactTest; }

    void setVelocity(Point velocity);
    Point getVelocity() const;
    /// The largest speed that the body reaches by physics.
    void setVelocityLimit(float limit) { _velocityLimit = limit; }
    float getVelocityLimit() const { return _velocityLimit; }

    /// The node that carries the body, or null.
    Node* getNode() const { return _node; }

private:
    friend class Node;
    friend class PhysicsWorld;
    struct Parts;

    explicit PhysicsBody(std::unique_ptr<Parts> parts, PhysicsMaterial material);
    void updateMass();

    std::unique_ptr<Parts> _parts;
    Node* _node = nullptr;
    PhysicsWorld* _world = nullptr;
    bool _dynamic = true;
    bool _rotates = true;
    float _mass = 1;
    int _category = ALL_BITS;
    int _collision = ALL_BITS;
    int _contactTest = 0;
    float _velocityLimit = INFINITY;
    /// Where the body last put its node, in the scene; a node moved since then takes its body along.
    Point _placedAt{NAN, NAN};
    float _placedAngle = NAN;
};

} // namespace Engine
