#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ptr.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class PhysicsBody;

/// Two bodies that meet.
struct PhysicsContact {
    PhysicsBody* a = nullptr;
    PhysicsBody* b = nullptr;
};

/// Hears the contacts of a world while it is added to it.
class ContactListener : public RefCounted {
public:
    /// Returns false to let the two pass through each other until they part.
    std::function<bool(PhysicsContact&)> onContactBegin;
    /// After each step in which two colliding bodies were pushed apart.
    std::function<void(PhysicsContact&)> onContactPostSolve;
};

/// The bodies of one scene. It steps with the scene's clock, times its speed.
class PhysicsWorld {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void setGravity(Point gravity);
    Point getGravity() const;
    /// 0 stands the world still; 2 runs it twice as fast.
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }

    void addContactListener(Ptr<ContactListener> listener);
    void removeContactListener(const ContactListener* listener);

    void step(float seconds);

private:
    friend class Node;
    friend class PhysicsBody;
    struct Space;

    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    void attach(PhysicsBody& body);
    void detach(PhysicsBody& body);
    void followNodes();
    void moveNodes();
    bool begin(PhysicsContact& contact);
    void postSolve(PhysicsContact& contact);

    std::unique_ptr<Space> _space;
    float _speed = 1;
    bool _stepping = false;
    std::vector<Ptr<PhysicsBody>> _bodies;
    /// Changes asked for during a step, made after it.
    std::vector<std::pair<Ptr<PhysicsBody>, bool>> _pending;
    std::vector<Ptr<ContactListener>> _listeners;
};

} // namespace Engine
