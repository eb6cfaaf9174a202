/*
 * Keeps a tree of nodes sorted by local z order and walks it to enter or leave a running scene, to
 * visit and to draw. Entering goes from parent to children, leaving from children to parent, and
 * the physics body joins and leaves its world on the way. Actions and timers are scheduler tasks
 * that the node also holds, and it ends them by setting their stopped flag. Drawing hands
 * transform and tint down and puts off nodes with a global order above 0 until the rest is drawn.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Input/TouchListener.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace Engine {

Node::Node() = default;

Node::~Node()
{
    setPhysicsBody(nullptr);
    stopTasks();
    // A child may be held elsewhere and outlive its parent, so it must not keep the pointer.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Node::addChild(Ptr<Node> child)
{
    if (child)
        addChild(child, child->_localZOrder);
}

void Node::addChild(Ptr<Node> child, int zOrder)
{
    if (!child)
        return;
    assert(!child->_parent);
    child->_parent = this;
    child->_localZOrder = zOrder;
    insertByZOrder(child);
    // Under a node that is not running, the child waits until enterTree reaches it through its
    // parent.
    if (_running)
        child->enterTree();
}

void Node::insertByZOrder(Ptr<Node> child)
{
    // The place after the last equal order: a 1 put into 0, 1, 2 lands between 1 and 2. The list
    // must be sorted already.
    const auto place = std::ranges::upper_bound(_children, child->_localZOrder, {}, &Node::_localZOrder);
    _children.insert(place, std::move(child));
}

void Node::removeFromParent()
{
    if (!_parent)
        return;
    // Comes before the erase, which may drop the last counted pointer to this node.
    Director::get().retire(this);
    // The parent is still set here, so onExit can reach the ancestors.
    leaveTree();
    std::erase(std::exchange(_parent, nullptr)->_children, this);
}

void Node::setLocalZOrder(int zOrder)
{
    _localZOrder = zOrder;
    if (!_parent)
        return;
    // Holds the node while it is out of the list, since the parent's pointer may be the only other
    // one.
    const Ptr<Node> self = this;
    std::erase(_parent->_children, this);
    _parent->insertByZOrder(self);
}

void Node::enterTree()
{
    // A child added by the parent's onEnter has entered through addChild already, and the loop
    // below meets it again; the second call ends here.
    if (std::exchange(_running, true))
        return;
    if (auto* world = _physicsBody ? physicsWorld() : nullptr)
        world->add(*_physicsBody);
    onEnter();
    // The copy keeps the loop valid when a child's onEnter changes the list.
    for (const auto& child : std::vector(_children))
        child->enterTree();
}

void Node::leaveTree()
{
    for (const auto& child : std::vector(_children))
        child->leaveTree();
    stopTasks();
    if (_physicsBody && _physicsBody->_world)
        _physicsBody->_world->remove(*_physicsBody);
    // Tasks and body are dropped in any case, but onExit only answers an earlier enterTree.
    if (std::exchange(_running, false))
        onExit();
}

void Node::setPhysicsBody(Ptr<PhysicsBody> body)
{
    if (_physicsBody) {
        if (_physicsBody->_world)
            _physicsBody->_world->remove(*_physicsBody);
        // Cleared before the new body is looked at, so that setting the same body again does not
        // count as taking it from another node.
        _physicsBody->_node = nullptr;
    }
    _physicsBody = std::move(body);
    if (!_physicsBody)
        return;
    // A body belongs to one node. Its former node gives it up, which also takes it out of that
    // node's world.
    if (_physicsBody->_node)
        _physicsBody->_node->setPhysicsBody(nullptr);
    _physicsBody->_node = this;
    if (auto* world = _running ? physicsWorld() : nullptr)
        world->add(*_physicsBody);
}

PhysicsWorld* Node::physicsWorld() const
{
    const Node* root = this;
    while (root->_parent)
        root = root->_parent;
    // A tree whose root is no scene has no physics, and its bodies wait until it enters one.
    auto* scene = dynamic_cast<const Scene*>(root);
    return scene ? &scene->getPhysicsWorld() : nullptr;
}

Node* Node::findChild(std::string_view name) const
{
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::findChildByTag(int tag) const
{
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::addStandIn(Ptr<Node> standIn, std::string name, int tag)
{
    reportResourceError(_layoutFile, "\"" + _name + "\" lacks the node \"" + name + "\", or has it of another kind");
    standIn->_name = std::move(name);
    standIn->_tag = tag;
    standIn->_layoutFile = _layoutFile;
    addChild(standIn);
    return standIn.get();
}

Transform Node::toParent() const
{
    Transform transform{{_scaleX, 0}, {0, _scaleY}, {}};
    if (_rotation != 0) {
        const float cosine = std::cos(toRadians(_rotation)), sine = std::sin(toRadians(_rotation));
        // Clockwise with y upwards: at 90 degrees the node's x axis points to (0, -1), straight
        // down.
        transform = {Point{cosine, -sine} * _scaleX, Point{sine, cosine} * _scaleY, {}};
    }
    // The origin is still zero here, so this gives the turned and scaled anchor offset. An
    // unscaled, unturned node of 100 by 40 with anchor (0.5, 0.5) at (200, 100) gets the origin
    // (150, 80).
    transform.origin = _position - transform(Point{_anchor.x * _size.width, _anchor.y * _size.height});
    return transform;
}

Transform Node::toWorld() const
{
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

void Node::runAction(const Action& action)
{
    // Tasks that have ended stay in the list until the next action is run; this keeps it from
    // growing.
    std::erase_if(_actions, [](const auto& task) { return task->stopped; });
    auto step = [this, action, seek = Action::Seek(), elapsed = 0.0](Task& task, float seconds) mutable {
        // Started at the first step, not in runAction, so an action that had to wait meets the
        // node as it is then.
        if (!seek)
            seek = action.start({*this, task.stopped});
        elapsed += seconds;
        const bool over = elapsed >= action.duration - TIME_TOLERANCE;
        // The last step lands on the duration exactly: with a duration of 1 and steps of 0.4, the
        // action is sought at 0.4, 0.8 and 1, not 1.2.
        seek(over ? action.duration : elapsed);
        // A plain assignment would undo a stop that the action itself caused during the seek.
        task.stopped |= over;
    };
    _actions.push_back(Director::get().scheduler().add(this, std::move(step)));
}

void Node::after(float seconds, std::function<void()> callback)
{
    runAction(Actions::sequence(Actions::delay(seconds), Actions::call(std::move(callback))));
}

void Node::stopAllActions()
{
    for (const auto& task : std::exchange(_actions, {}))
        task->stopped = true;
}

bool Node::hasRunningActions() const
{
    // The flag has to be asked, as the list may still hold ended actions.
    return std::ranges::any_of(_actions, [](const auto& task) { return !task->stopped; });
}

void Node::scheduleUpdate(float interval, float firstDelay)
{
    const auto callback = [this](float seconds) { update(seconds); };
    schedule(UPDATE_KEY, callback, interval, firstDelay);
}

void Node::schedule(const std::string& key, std::function<void(float)> callback, float interval, float firstDelay)
{
    unschedule(key);
    _timers.emplace_back(key, Director::get().scheduler().addTimer(this, interval, firstDelay, std::move(callback)));
}

void Node::unschedule(const std::string& key)
{
    // Stops and erases in one pass: the result of |= is true for the timer of this key, and for
    // any that had stopped before.
    std::erase_if(_timers, [&](const auto& timer) { return timer.second->stopped |= timer.first == key; });
}

void Node::stopTasks()
{
    stopAllActions();
    for (const auto& timer : std::exchange(_timers, {}))
        timer.second->stopped = true;
}

void Node::addTouchListener(Ptr<TouchListener> listener)
{
    if (listener && listener->checkAvailable())
        _touchListeners.push_back(std::move(listener));
}

void Node::forEachNode(const std::function<void(Node&)>& visit)
{
    // The iterators are kept across the calls, so `visit` must not add or remove children of a
    // node that is being walked.
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->_localZOrder < 0; ++child)
        (*child)->forEachNode(visit);
    visit(*this);
    for (; child != _children.end(); ++child)
        (*child)->forEachNode(visit);
}

void Node::drawTree(DrawList& list) const
{
    std::vector<std::pair<const Node*, DrawState>> raised;
    drawChild(*this, list, {{}, Colors::WHITE, &raised});
    // Stable, so that nodes of equal global order keep the order in which the walk met them.
    std::ranges::stable_sort(raised, {}, [](const auto& entry) { return entry.first->_globalZOrder; });
    // These states carry a null list, so all below a raised node is drawn along with it, whatever
    // its own global order, and the vector does not grow during the loop.
    for (const auto& [node, state] : raised)
        drawChild(*node, list, state);
}

void Node::drawChild(const Node& child, DrawList& list, const DrawState& state)
{
    // A fully transparent node hides all below it, unless it keeps its tint to itself: then its
    // children may still show.
    if (!child._visible || (child._tint.a == 0 && child.passesTintOn()))
        return;
    // The parent's transform is stored, since the child's own is applied when its turn comes.
    if (child._globalZOrder > 0 && state.raised)
        state.raised->push_back({&child, {state.transform, state.tint, nullptr}});
    else
        child.drawContent(list, {state.transform * child.toParent(), state.tint, state.raised});
}

void Node::drawContent(DrawList& list, const DrawState& state) const
{
    const Color tint = state.tint * _tint;
    // Without the cascade, white with the node's alpha passes on the opacity alone: children of a
    // red node at alpha 128 fade but do not turn red.
    const Color passedOn = _cascadesColor ? tint : state.tint * Colors::WHITE.withAlpha(_tint.a);
    const DrawState below{state.transform, passesTintOn() ? passedOn : state.tint, state.raised};
    auto child = _children.begin();
    // Children with a negative order lie behind the node's own drawing, the others in front. This
    // relies on the sorted list.
    for (; child != _children.end() && (*child)->_localZOrder < 0; ++child)
        drawChild(**child, list, below);
    if (tint.a > 0)
        draw(list, state.transform, tint);
    for (; child != _children.end(); ++child)
        drawChild(**child, list, below);
}

} // namespace Engine
