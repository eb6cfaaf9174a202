#pragma once

#include "Classes/Common/Creatable.h"
#include "Engine/Input/TouchListener.h"

#include <chrono>

namespace Engine {
struct Task;
}

/// Turns one finger's touches into a tap, a long tap or a swipe. Add it to a node like any touch listener.
class EventListenerGesture final : public Engine::TouchListener {
public:
    enum class SwipeDirection { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

    static Ptr<EventListenerGesture> create();
    EventListenerGesture() = default;
    ~EventListenerGesture() override;
    bool init();

    bool checkAvailable() const override;
    /// A new listener with the same callbacks and thresholds, tracking nothing yet.
    Ptr<EventListenerGesture> clone() const;

    /// Only a time above 0 is taken.
    void setLongTapThreshouldSeconds(const float& seconds);
    /// Only a distance above 0 is taken.
    void setSwipeThreshouldDistance(const float& distance);

    /// A touch that became no gesture; given the touch's last step, as for a long tap's end.
    std::function<void(Point)> onTap;
    /// Where the finger rests when it has been held long enough.
    std::function<void(Point)> onLongTapBegan;
    std::function<void(Point)> onLongTapEnded;
    std::function<void(SwipeDirection)> onSwipe;

private:
    enum class GestureState { NONE, LONG_TAP, SWIPE };

    bool began(const Touch& touch);
    void moved(const Touch& touch);
    void ended(const Touch& touch);
    void cancelled();
    void _updateInTouch(float dt);
    void stopTimer();

    float _longTapThreshouldSeconds = 0.1f;
    float _swipeThreshouldDistance = 10.0f;
    std::chrono::system_clock::time_point _touchStartTime;
    Point _touchStartPoint;
    Point _touchCurrentPoint;
    GestureState _gestureState = GestureState::NONE;
    bool _isTouching = false;
    std::shared_ptr<Engine::Task> _timer;
};
