/*
 * Keeps polygons in the node's own space and hands them all to the draw list, tinted, at each
 * draw; a segment becomes one polygon first.
 */
#include "Engine/Scene/DrawNode.h"

#include "Engine/Rendering/DrawList.h"

#include <algorithm>

namespace Engine {

void DrawNode::drawSegment(Point from, Point to, float radius, Color color)
{
    constexpr float HALF_TURN = std::numbers::pi_v<float>;
    // A radius of 10 gives 10 steps, so 11 corners for each end and 22 in all.
    const int steps = std::clamp(static_cast<int>(radius), 4, 16);
    // Each arc starts a quarter turn before its end's direction: for a stroke to the right, -90 to
    // 90 degrees round `to`, then 90 to 270 round `from`. Equal points give an angle of 0, and the
    // two halves close into a dot.
    float angle = std::atan2(to.y - from.y, to.x - from.x) - HALF_TURN / 2;
    std::vector<Point> corners;
    for (const Point end : {to, from}) {
        for (int i = 0; i <= steps; ++i) {
            const float direction = angle + HALF_TURN * i / steps;
            corners.push_back(end + Point{std::cos(direction), std::sin(direction)} * radius);
        }
        angle += HALF_TURN;
    }
    drawPolygon(corners, color);
}

void DrawNode::drawPolygon(std::span<const Point> corners, Color color)
{
    _shapes.push_back({{corners.begin(), corners.end()}, color});
}

void DrawNode::draw(DrawList& list, const Transform& transform, Color tint) const
{
    for (const auto& shape : _shapes)
        list.addPolygon(transform, shape.corners, shape.color * tint);
}

} // namespace Engine
