#pragma once

#include "Engine/Input/TouchListener.h"
#include "Engine/Scene/Node.h"

namespace Engine {

/// A node that can be pressed. It hears touches only while it is touchable and it and its ancestors are visible,
/// whatever their opacity; it swallows them; and only one widget is pressed at a time.
class Widget : public Node {
public:
    Widget();

    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }

    /// Replaces the widget's one callback. Lifting the finger off the widget is reported as cancelled.
    void setTouchCallback(std::function<void(TouchPhase)> callback) { _callback = std::move(callback); }
    /// Replaces the callback with one that runs when a touch ends on the widget.
    void onTap(std::function<void()> callback);

    /// Whether a touch at this window point would press the widget, were nothing above it.
    bool acceptsTouchAt(Point location) const;
    /// Lets go of a press in progress, as when the finger slides off: the callback hears cancelled, and nothing
    /// more of that touch. A list that starts to scroll takes the touch from its row so.
    void cancelPress();

protected:
    /// Whether a finger that pressed the widget is still on it.
    bool isHighlighted() const { return _highlighted; }

private:
    bool press(const Touch& touch);
    void report(TouchPhase phase, bool highlighted);

    bool _touchEnabled = false;
    bool _pressed = false;
    bool _highlighted = false;
    std::function<void(TouchPhase)> _callback;
};

} // namespace Engine
