#pragma once

#include "Engine/Core/Geometry.h"

#include <algorithm>

namespace Engine {

/// How the design area is shown whole, centred and letterboxed, on a surface of any size.
struct Viewport {
    Size surface;
    Size design;

    float scale() const { return std::min(surface.width / design.width, surface.height / design.height); }

    /// Where the design area lies on the surface, in whole pixels.
    Rect area() const
    {
        const float width = std::round(design.width * scale()), height = std::round(design.height * scale());
        return {std::floor((surface.width - width) / 2), std::floor((surface.height - height) / 2), width, height};
    }

    /// From a place on the surface, y downwards, to a design point, y upwards; and back.
    Point toDesign(Point p) const { return (Point{p.x, surface.height - p.y} - area().origin()) * (1 / scale()); }
    Point toSurface(Point p) const { return {area().x + p.x * scale(), surface.height - area().y - p.y * scale()}; }
};

} // namespace Engine
