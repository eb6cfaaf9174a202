/*
 * Turns touches into presses. The listener starts a press in press(), follows it while _pressed is
 * set and ends it as Ended or Cancelled. Each step goes through report(), which sets the highlight
 * before it runs the callback.
 */
#include "Engine/Widgets/Widget.h"

#include "Engine/Core/Director.h"
#include "Engine/Input/TouchDispatcher.h"

#include <utility>

namespace Engine {

Widget::Widget()
{
    setAnchorPoint({0.5f, 0.5f});
    auto listener = make<TouchListener>();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const Touch& touch) { return press(touch); };
    listener->onTouchMoved = [this](const Touch& touch) {
        // Off the widget the callback still hears Moved, only the highlight goes, and sliding back
        // brings it on again.
        if (_pressed)
            report(TouchPhase::Moved, acceptsTouchAt(touch.location));
    };
    listener->onTouchEnded = [this](const Touch& touch) {
        // Cleared before the report, so a callback that calls cancelPress() does not cause a
        // second end.
        if (std::exchange(_pressed, false))
            report(acceptsTouchAt(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, false);
    };
    listener->onTouchCancelled = [this](const Touch&) { cancelPress(); };
    addTouchListener(listener);
}

void Widget::onTap(std::function<void()> callback)
{
    setTouchCallback([callback = std::move(callback)](TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            callback();
    });
}

bool Widget::acceptsTouchAt(Point location) const
{
    if (!_touchEnabled || !isVisibleWithAncestors() || !getContentRect().contains(toWorld().inverse()(location)))
        return false;
    // An ancestor such as a list can hide the part of a child that lies outside its box, and a
    // hidden part takes no touch.
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->showsChildrenAt(location))
            return false;
    }
    return true;
}

void Widget::cancelPress()
{
    if (std::exchange(_pressed, false))
        report(TouchPhase::Cancelled, false);
}

bool Widget::press(const Touch& touch)
{
    const auto isWidget = [](const Node& node) { return dynamic_cast<const Widget*>(&node) != nullptr; };
    // A second finger cannot press another widget while one holds a touch.
    if (!acceptsTouchAt(touch.location) || Director::get().touches().isClaimedBy(isWidget))
        return false;
    _pressed = true;
    report(TouchPhase::Began, true);
    return true;
}

void Widget::report(TouchPhase phase, bool highlighted)
{
    _highlighted = highlighted;
    // A copy, since the callback may bind the widget anew.
    if (const auto callback = _callback)
        callback(phase);
}

} // namespace Engine
