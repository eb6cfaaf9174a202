#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ptr.h"

#include <functional>

namespace Engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int finger = 0;
    /// In design points from the window's lower left corner.
    Point location;
    Point previousLocation;

    Point delta() const { return location - previousLocation; }
};

/// Hears touches for a node (`Node::addTouchListener`), each finger by itself.
class TouchListener : public RefCounted {
public:
    /// Returns true to claim the touch: its moves and its end then come here, whatever happens above meanwhile.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

    /// Whether a claimed touch is kept from the listeners behind.
    void setSwallowTouches(bool swallows) { _swallows = swallows; }
    bool swallowsTouches() const { return _swallows; }

    /// Whether the listener is fit to be added.
    virtual bool checkAvailable() const { return onTouchBegan != nullptr; }

private:
    bool _swallows = false;
};

} // namespace Engine
