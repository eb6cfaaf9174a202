#pragma once

#include "Engine/Actions/Actions.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ptr.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DrawList;
class PhysicsBody;
class PhysicsWorld;
class TouchListener;
struct Task;

/// An element of the scene graph. A parent owns its children.
class Node : public RefCounted {
public:
    static constexpr int NO_TAG = -1;

    Node();
    ~Node() override;

    /// The second phase of creation, for work that needs the whole object.
    virtual bool init() { return true; }

    // The tree

    /// Children are drawn by z order, and in the order of their adding where that is equal. Null is ignored.
    void addChild(Ptr<Node> child);
    void addChild(Ptr<Node> child, int zOrder);
    /// Ends the actions and timers of the node and all below it. It stays valid until the frame or touch is over.
    void removeFromParent();
    Node* getParent() const { return _parent; }
    const std::vector<Ptr<Node>>& getChildren() const { return _children; }
    /// Also puts the node in front of its siblings of the same order.
    void setLocalZOrder(int zOrder);
    int getLocalZOrder() const { return _localZOrder; }
    /// A node with a global order above 0 is drawn and asked for touches above all nodes of lower order.
    void setGlobalZOrder(int zOrder) { _globalZOrder = zOrder; }
    int getGlobalZOrder() const { return _globalZOrder; }
    /// Whether the node is part of a scene that runs.
    bool isRunning() const { return _running; }

    void setName(std::string name) { _name = std::move(name); }
    const std::string& getName() const { return _name; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    /// The layout that the node came from, for error messages.
    void setLayoutFile(std::string file) { _layoutFile = std::move(file); }

    /// The first child of that name or tag, or null.
    Node* findChild(std::string_view name) const;
    Node* findChildByTag(int tag) const;
    /// A child that the layout must have. Never null: a missing one is reported, and an empty stand-in takes its place.
    template <class T = Node>
    T* child(std::string_view name)
    {
        auto* found = dynamic_cast<T*>(findChild(name));
        return found ? found : static_cast<T*>(addStandIn(make<T>(), std::string(name), NO_TAG));
    }
    template <class T = Node>
    T* childByTag(int tag)
    {
        auto* found = dynamic_cast<T*>(findChildByTag(tag));
        return found ? found : static_cast<T*>(addStandIn(make<T>(), "#" + std::to_string(tag), tag));
    }

    // Place

    /// Where the anchor point lies, from the lower left corner of the parent.
    void setPosition(Point position) { _position = position; }
    void setPositionX(float x) { _position.x = x; }
    void setPositionY(float y) { _position.y = y; }
    Point getPosition() const { return _position; }
    /// In shares of the content size; (0, 0) is the lower left corner.
    void setAnchorPoint(Point anchor) { _anchor = anchor; }
    Point getAnchorPoint() const { return _anchor; }
    void setContentSize(Size size) { _size = size; }
    Size getContentSize() const { return _size; }
    void setScale(float scale) { _scaleX = _scaleY = scale; }
    /// The horizontal one where the two differ.
    float getScale() const { return _scaleX; }
    /// Each along the node's own axis, before it turns.
    void setScaleX(float scale) { _scaleX = scale; }
    void setScaleY(float scale) { _scaleY = scale; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    /// In degrees, clockwise.
    void setRotation(float degrees) { _rotation = degrees; }
    float getRotation() const { return _rotation; }

    Transform toParent() const;
    Transform toWorld() const;
    Rect getContentRect() const { return {0, 0, _size.width, _size.height}; }
    /// In the parent's space.
    Rect getBoundingBox() const { return toParent()(getContentRect()); }
    Rect getWorldBox() const { return toWorld()(getContentRect()); }

    // Look

    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    bool isVisibleWithAncestors() const { return _visible && (!_parent || _parent->isVisibleWithAncestors()); }
    /// Whether the node lets its children be seen, and so touched, at this window point. One that cuts them to its
    /// box says no beyond it.
    virtual bool showsChildrenAt(Point /*location*/) const { return true; }
    /// Opacity and colour also apply to the children.
    void setOpacity(std::uint8_t opacity) { _tint.a = opacity; }
    std::uint8_t getOpacity() const { return _tint.a; }
    void setColor(Color color) { _tint = color.withAlpha(_tint.a); }
    Color getColor() const { return _tint.withAlpha(255); }
    /// Whether the colour also reaches the children; the opacity always does. A tinted button keeps a white title so.
    void setCascadeColorEnabled(bool cascades) { _cascadesColor = cascades; }

    // Time. Actions and timers wait until the node is running.

    void runAction(const Action& action);
    /// Runs the callback after a delay, as an action of this node.
    void after(float seconds, std::function<void()> callback);
    void stopAllActions();
    bool hasRunningActions() const;

    /// Calls `update` each frame, or every `interval` seconds from `firstDelay` on. Replaces an earlier schedule.
    void scheduleUpdate(float interval = 0, float firstDelay = 0);
    void unscheduleUpdate() { unschedule(UPDATE_KEY); }
    virtual void update(float /*seconds*/) { }
    /// A further timer, known by its key. Replaces the timer of that key.
    void schedule(const std::string& key, std::function<void(float)> callback, float interval = 0,
                  float firstDelay = 0);
    void unschedule(const std::string& key);

    // Touch

    /// The listener hears touches while the node is running, even while it is hidden.
    void addTouchListener(Ptr<TouchListener> listener);
    const std::vector<Ptr<TouchListener>>& getTouchListeners() const { return _touchListeners; }

    // Physics

    /// Replaces the node's body, which takes part while the node is in a running scene.
    void setPhysicsBody(Ptr<PhysicsBody> body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody.get(); }
    /// The physics of the scene that the node is part of, or null.
    PhysicsWorld* physicsWorld() const;

    /// Calls `visit` on the node and all below it, hidden or not, in drawing order.
    void forEachNode(const std::function<void(Node&)>& visit);
    /// Draws the node and all below it as the whole of a frame.
    void drawTree(DrawList& list) const;

protected:
    /// What a node takes over from its ancestors while it is drawn.
    struct DrawState {
        Transform transform;
        Color tint;
        /// Nodes that wait for their global order's turn; null when they are to be drawn in place.
        std::vector<std::pair<const Node*, DrawState>>* raised = nullptr;
    };

    /// Draws the node itself, in its own space.
    virtual void draw(DrawList& /*list*/, const Transform& /*transform*/, Color /*tint*/) const { }
    /// Draws the node and its children; `state` already holds the node's own transform, but not its tint.
    virtual void drawContent(DrawList& list, const DrawState& state) const;
    virtual bool passesTintOn() const { return true; }
    static void drawChild(const Node& child, DrawList& list, const DrawState& state);

    /// The node has joined, or is leaving, a running scene.
    virtual void onEnter() { }
    virtual void onExit() { }
    void enterTree();
    void leaveTree();

private:
    static constexpr auto UPDATE_KEY = "update";

    Node* addStandIn(Ptr<Node> standIn, std::string name, int tag);
    void insertByZOrder(Ptr<Node> child);
    void stopTasks();

    Node* _parent = nullptr;
    std::vector<Ptr<Node>> _children;
    std::string _name;
    std::string _layoutFile;
    int _tag = NO_TAG;
    int _localZOrder = 0;
    int _globalZOrder = 0;
    Point _position;
    Point _anchor;
    Size _size;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    Color _tint;
    bool _visible = true;
    bool _cascadesColor = true;
    bool _running = false;
    std::vector<std::shared_ptr<Task>> _actions;
    std::vector<std::pair<std::string, std::shared_ptr<Task>>> _timers;
    std::vector<Ptr<TouchListener>> _touchListeners;
    Ptr<PhysicsBody> _physicsBody;
};

} // namespace Engine
