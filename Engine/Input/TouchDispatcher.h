#pragma once

#include "Engine/Input/TouchListener.h"
#include "Engine/Scene/Node.h"

#include <map>

namespace Engine {

/// Offers a new touch to the listeners of a scene, by global order and then front-most first, and sends the rest of
/// the touch to those that claimed it.
class TouchDispatcher {
public:
    void dispatch(Node& scene, TouchPhase phase, int finger, Point location);
    /// Ends every touch in progress as cancelled.
    void cancelAll();
    /// Drops every touch in progress without a word.
    void forgetAll();
    /// Lets go of nodes that have left the scene, so that a resting finger does not keep them alive.
    void dropDepartedNodes();

    /// Whether a finger is down that a node of this sort has claimed.
    bool isClaimedBy(const std::function<bool(const Node&)>& sort) const;

private:
    struct Claim {
        Ptr<Node> node;
        Ptr<TouchListener> listener;
    };
    struct Finger {
        Point location;
        std::vector<Claim> claims;
    };

    void begin(Node& scene, const Touch& touch);
    void follow(TouchPhase phase, int finger, Point location);

    std::map<int, Finger> _fingers;
};

} // namespace Engine
