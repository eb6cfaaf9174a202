#pragma once

#include "Engine/Scene/Node.h"

#include <span>

namespace Engine {

/// Filled shapes in flat colours.
class DrawNode : public Node {
public:
    explicit DrawNode(float lineWidth = 2)
        : _lineWidth(lineWidth)
    {
    }

    float getLineWidth() const { return _lineWidth; }

    void drawDot(Point center, float radius, Color color) { drawSegment(center, center, radius, color); }
    /// A stroke with round ends.
    void drawSegment(Point from, Point to, float radius, Color color);
    /// The polygon must be convex.
    void drawPolygon(std::span<const Point> corners, Color color);
    void clear() { _shapes.clear(); }

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) const override;

private:
    struct Shape {
        std::vector<Point> corners;
        Color color;
    };

    float _lineWidth;
    std::vector<Shape> _shapes;
};

} // namespace Engine
