/*
 * Sorts one finger's touch into a tap, a long tap or a swipe by changing one state from two sides,
 * the touch handlers and a repeating timer. `began` notes time and place and starts the timer.
 * Whichever comes first then settles the state, enough time seen by the timer or enough distance
 * seen by `moved`, and the other side holds back. `ended` picks its callback by that state, and
 * both it and a cancelled touch reset the listener for the next finger.
 */
#include "Classes/Common/EventListenerGesture.h"

#include "Engine/Core/Scheduler.h"

namespace {

/// How often a held touch is checked for having become a long tap.
constexpr float TICK_SECONDS = 0.05f;

/// A threshold of zero would turn every touch into a long tap or a swipe, so it keeps the one it had.
void setPositive(float& threshold, float value, const char* setter, const char* complaint)
{
    if (value > 0.0f)
        threshold = value;
    else
        Engine::log("%s : %s", setter, complaint);
}

} // namespace

Ptr<EventListenerGesture> EventListenerGesture::create()
{
    return createWith<EventListenerGesture>(&EventListenerGesture::init);
}

EventListenerGesture::~EventListenerGesture()
{
    // The timer's callback is bound to `this`, so it must not run once the listener is gone.
    stopTimer();
}

bool EventListenerGesture::init()
{
    onTouchBegan = std::bind_front(&EventListenerGesture::began, this);
    onTouchCancelled = [this](const Touch&) { cancelled(); };
    onTouchMoved = std::bind_front(&EventListenerGesture::moved, this);
    onTouchEnded = std::bind_front(&EventListenerGesture::ended, this);
    return true;
}

bool EventListenerGesture::checkAvailable() const
{
    if (onTouchBegan)
        return true;
    Engine::reportAssertion("checkAvailable: Invalid EventListenerGesture!");
    return false;
}

Ptr<EventListenerGesture> EventListenerGesture::clone() const
{
    // The copy gets its touch handlers from its own `init`. Copying these as well would leave them
    // bound to this listener.
    auto copy = create();
    if (!copy)
        return nullptr;
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->_longTapThreshouldSeconds = _longTapThreshouldSeconds;
    copy->_swipeThreshouldDistance = _swipeThreshouldDistance;
    return copy;
}

void EventListenerGesture::setLongTapThreshouldSeconds(const float& seconds)
{
    setPositive(_longTapThreshouldSeconds, seconds, "setLongTapThreshouldSeconds",
                "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
}

void EventListenerGesture::setSwipeThreshouldDistance(const float& distance)
{
    setPositive(_swipeThreshouldDistance, distance, "setSwipeThreshouldDistance",
                "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
}

bool EventListenerGesture::began(const Touch& touch)
{
    // One finger at a time: a second one is not claimed.
    if (_isTouching)
        return false;
    _isTouching = true;
    _touchStartTime = Director::get().host().now();
    _touchStartPoint = _touchCurrentPoint = touch.location;
    stopTimer();
    _timer = Director::get().scheduler().addTimer(nullptr, TICK_SECONDS, TICK_SECONDS,
                                                  std::bind_front(&EventListenerGesture::_updateInTouch, this));
    return true;
}

void EventListenerGesture::_updateInTouch(float /*dt*/)
{
    // After a swipe or a long tap there is nothing left to wait for. A long tap found below stops
    // the timer here, on the next tick.
    if (_gestureState != GestureState::NONE)
        return stopTimer();
    const std::chrono::duration<float> elapsed = Director::get().host().now() - _touchStartTime;
    // Time is read from the clock, not counted in ticks, so the long tap begins at the first tick
    // past the threshold.
    if (elapsed.count() > _longTapThreshouldSeconds) {
        _gestureState = GestureState::LONG_TAP;
        if (onLongTapBegan)
            onLongTapBegan(_touchCurrentPoint);
    }
}

void EventListenerGesture::moved(const Touch& touch)
{
    // Once a gesture is known, the finger's way no longer matters.
    if (_gestureState != GestureState::NONE)
        return;
    // Kept up to date for the timer, which reports this point when a long tap begins.
    _touchCurrentPoint = touch.location;
    const float dx = _touchCurrentPoint.x - _touchStartPoint.x;
    const float dy = _touchCurrentPoint.y - _touchStartPoint.y;
    // Fractions are dropped before comparing: with a threshold of 10, a way of 10.9 counts as 10
    // and is no swipe yet, while 11 is one.
    const int ax = std::abs(static_cast<int>(dx));
    const int ay = std::abs(static_cast<int>(dy));

    auto direction = SwipeDirection::NONE;
    // A tie goes to the horizontal.
    if (ax < ay) {
        // The longer axis decides and the sign gives the side: dx 12 and dy -15 compare 15 with
        // the threshold and give `DOWN`.
        if (static_cast<float>(ay) > _swipeThreshouldDistance)
            direction = dy >= 0 ? SwipeDirection::UP : SwipeDirection::DOWN;
    } else if (static_cast<float>(ax) > _swipeThreshouldDistance) {
        direction = dx >= 0 ? SwipeDirection::RIGHT : SwipeDirection::LEFT;
    }
    if (direction == SwipeDirection::NONE)
        return;
    _gestureState = GestureState::SWIPE;
    if (onSwipe)
        onSwipe(direction);
}

void EventListenerGesture::ended(const Touch& touch)
{
    // A swipe matches neither branch, since `moved` has already reported it.
    if (_gestureState == GestureState::NONE) {
        if (onTap)
            onTap(touch.delta());
    } else if (_gestureState == GestureState::LONG_TAP) {
        if (onLongTapEnded)
            onLongTapEnded(touch.delta());
    }
    // The reset comes after the callbacks, so a new touch is refused until they have returned.
    cancelled();
}

void EventListenerGesture::cancelled()
{
    stopTimer();
    _gestureState = GestureState::NONE;
    _isTouching = false;
}

void EventListenerGesture::stopTimer()
{
    // The member is emptied as the task is marked, so a repeated call does nothing.
    if (_timer)
        std::exchange(_timer, nullptr)->stopped = true;
}
