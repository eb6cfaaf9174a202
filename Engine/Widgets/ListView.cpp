#include "Engine/Widgets/ListView.h"

#include "Engine/Rendering/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// How long the bar stays after the rows have come to rest, and how much of that it takes to fade.
constexpr float BAR_STAY = 0.8f, BAR_FADE = 0.3f;
/// The bar shows this long when the list appears, so that the player sees that it scrolls.
constexpr float BAR_FLASH = 1.2f;
/// How fast a glide slows down, and how fast rows pulled beyond an end come back, per second.
constexpr float GLIDE_DRAG = 3.5f, SPRING = 12;
constexpr float SLOWEST_GLIDE = 8;
constexpr float BAR_INSET = 4, SHORTEST_BAR = 30;

} // namespace

ListView::ListView()
{
    // Drawn last, so asked first: it hears the touch beside the row that it lands on, and takes it on a drag.
    auto catcher = make<Node>();
    auto listener = make<TouchListener>();
    listener->onTouchBegan = [this](const Touch& touch) { return catchTouch(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { follow(touch); };
    listener->onTouchEnded = [this](const Touch&) { letGo(); };
    listener->onTouchCancelled = [this](const Touch&) { letGo(); };
    catcher->addTouchListener(listener);
    addChild(catcher, std::numeric_limits<int>::max());
}

float ListView::getScrollRange() const
{
    float lowest = 0;
    for (const auto& row : getChildren())
        lowest = std::min(lowest, row->getBoundingBox().y - _offset);
    return -lowest;
}

void ListView::scrollTo(float offset)
{
    moveBy(std::clamp(offset, 0.0f, getScrollRange()) - _offset);
    _velocity = 0;
}

float ListView::getScrollBarOpacity() const
{
    return getScrollRange() > 0 ? std::clamp(_barTime / BAR_FADE, 0.0f, 1.0f) : 0;
}

bool ListView::showsChildrenAt(Point location) const
{
    return getContentRect().contains(toWorld().inverse()(location));
}

void ListView::onEnter()
{
    _barTime = BAR_FLASH;
    schedule("scroll", [this](float seconds) { step(seconds); });
}

bool ListView::catchTouch(const Touch& touch)
{
    if (!isVisibleWithAncestors() || !showsChildrenAt(touch.location))
        return false;
    for (const Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (!ancestor->showsChildrenAt(touch.location))
            return false;
    }
    _held = true;
    _dragging = false;
    _travel = 0;
    _velocity = 0;
    _movedSinceStep = 0;
    return true;
}

void ListView::follow(const Touch& touch)
{
    if (!_held)
        return;
    const Transform toLocal = toWorld().inverse();
    const float distance = toLocal(touch.location).y - toLocal(touch.previousLocation).y;
    _travel += distance;
    if (!_dragging && std::abs(_travel) > DRAG_DISTANCE) {
        _dragging = true;
        forEachNode([](Node& node) {
            if (auto* widget = dynamic_cast<Widget*>(&node))
                widget->cancelPress();
        });
    }
    if (!_dragging)
        return;
    // Beyond an end the rows follow at half the finger's pace, and spring back when it lets go.
    const bool beyond = _offset < 0 || _offset > getScrollRange();
    moveBy(beyond ? distance / 2 : distance);
    _movedSinceStep += distance;
}

void ListView::letGo()
{
    if (!_dragging)
        _velocity = 0;
    _held = _dragging = false;
}

void ListView::moveBy(float distance)
{
    if (distance == 0)
        return;
    _offset += distance;
    for (const auto& row : getChildren())
        row->setPositionY(row->getPosition().y + distance);
    _barTime = BAR_STAY;
}

void ListView::step(float seconds)
{
    if (seconds <= 0)
        return;
    _barTime -= seconds;
    if (_held) {
        if (_dragging)
            _velocity = (_velocity + _movedSinceStep / seconds) / 2;
        _movedSinceStep = 0;
        return;
    }
    const float range = getScrollRange();
    if (_offset < 0 || _offset > range) {
        _velocity = 0;
        const float end = _offset < 0 ? 0 : range;
        const float gap = end - _offset;
        moveBy(std::abs(gap) < 0.5f ? gap : gap * std::min(1.0f, seconds * SPRING));
        return;
    }
    if (std::abs(_velocity) < SLOWEST_GLIDE) {
        _velocity = 0;
        return;
    }
    moveBy(_velocity * seconds);
    _velocity *= std::exp(-GLIDE_DRAG * seconds);
}

Rect ListView::barRect() const
{
    const Size size = getContentSize();
    const float range = getScrollRange();
    const float length = std::max(SHORTEST_BAR, size.height * size.height / (size.height + range));
    const float share = std::clamp(_offset / range, 0.0f, 1.0f);
    const float top = size.height - BAR_INSET - share * (size.height - 2 * BAR_INSET - length);
    return {size.width - BAR_INSET - _barWidth, top - length, _barWidth, length};
}

void ListView::drawContent(DrawList& list, const DrawState& state) const
{
    const auto box = [&] { list.addRect(state.transform, getContentRect(), Colors::WHITE); };
    list.clip(box, false, [&] { ImageView::drawContent(list, state); });

    const float opacity = getScrollBarOpacity();
    if (opacity <= 0 || _barWidth <= 0)
        return;
    // A capsule: two half circles joined, which is convex as the drawing list needs.
    const Rect bar = barRect();
    const float radius = bar.width / 2;
    constexpr int SEGMENTS = 8;
    std::array<Point, 2 * (SEGMENTS + 1)> corners;
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / SEGMENTS;
        const Point arc{radius * std::cos(angle), radius * std::sin(angle)};
        corners[i] = {bar.x + radius + arc.x, bar.y + bar.height - radius + arc.y};
        corners[SEGMENTS + 1 + i] = {bar.x + radius - arc.x, bar.y + radius - arc.y};
    }
    const Color tint = state.tint * getColor().withAlpha(getOpacity());
    const auto alpha = static_cast<std::uint8_t>(_barColor.a * opacity * tint.a / 255.0f);
    list.addPolygon(state.transform, corners, (_barColor * tint.withAlpha(255)).withAlpha(alpha));
}

} // namespace Engine
