#pragma once

#include "Engine/Core/Geometry.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Texture;

/// One frame as plain data: triangles in design points, in runs that share their state. Equal lists draw equal frames.
class DrawList {
public:
    struct Vertex {
        Point position;
        Point uv;
        /// With the alpha multiplied in.
        Color color;

        bool operator==(const Vertex&) const = default;
    };

    /// A batch paints, or moves the stencil value of the pixels that it covers.
    enum class Effect { Paint, RaiseStencil, LowerStencil };

    struct Batch {
        /// Null for flat colour.
        std::shared_ptr<Texture> texture;
        Effect effect = Effect::Paint;
        /// Only pixels with this stencil value are touched.
        int stencil = 0;
        /// Some vertex is not fully opaque.
        bool translucent = false;
        int first = 0, count = 0;

        bool operator==(const Batch&) const = default;
    };

    enum class Blend { Over, Add };

    void clear();
    void addPicture(const Transform& transform, const Rect& rect, const std::shared_ptr<Texture>& texture, Color tint,
                    Blend blend = Blend::Over);
    void addRect(const Transform& transform, const Rect& rect, Color color);
    /// The polygon must be convex.
    void addPolygon(const Transform& transform, std::span<const Point> corners, Color color);
    /// Shows what `content` adds only where `shape` adds something or, inverted, only where it does not.
    void clip(const std::function<void()>& shape, bool inverted, const std::function<void()>& content);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Batch>& batches() const { return _batches; }
    bool operator==(const DrawList&) const = default;

private:
    void extendBatch(const std::shared_ptr<Texture>& texture, bool translucent, int vertexCount);
    void moveStencil(Effect effect, int from, const std::function<void()>& shape);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    Effect _effect = Effect::Paint;
    int _stencil = 0;
};

} // namespace Engine
