/*
 * Turns shapes and pictures into premultiplied triangles and groups neighbours that share texture,
 * effect and stencil value into one batch. Each add call first has extendBatch count its vertices
 * and then pushes exactly that many, because a new batch starts at the current end of the
 * vertices. Clips are recorded in the same stream, as batches that move the stencil instead of
 * painting.
 */
#include "Engine/Rendering/DrawList.h"

namespace Engine {
namespace {

Color premultiplied(Color color)
{
    return color * Color{color.a, color.a, color.a, 255};
}

} // namespace

void DrawList::clear()
{
    _vertices.clear();
    _batches.clear();
}

void DrawList::extendBatch(const std::shared_ptr<Texture>& texture, bool translucent, int vertexCount)
{
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().effect != _effect
        || _batches.back().stencil != _stencil)
        _batches.push_back({texture, _effect, _stencil, false, static_cast<int>(_vertices.size()), 0});
    _batches.back().translucent |= translucent;
    _batches.back().count += vertexCount;
}

void DrawList::addPicture(const Transform& transform, const Rect& rect, const std::shared_ptr<Texture>& texture,
                          Color tint, Blend blend)
{
    if (tint.a == 0)
        return;
    // With premultiplied colours, light that hides nothing is simply a colour of alpha 0.
    const Color color = premultiplied(tint).withAlpha(blend == Blend::Add ? 0 : tint.a);
    extendBatch(texture, color.a < 255, 6);
    // The two triangles leave out the opposite corners {0, 1} and {1, 0}, which is how the
    // renderer's filledBox recognises a whole rectangle. The second uv coordinate is flipped
    // because images store their top row first.
    for (const Point corner : {Point{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Point position{rect.x + corner.x * rect.width, rect.y + corner.y * rect.height};
        _vertices.push_back({transform(position), {corner.x, 1 - corner.y}, color});
    }
}

void DrawList::addRect(const Transform& transform, const Rect& rect, Color color)
{
    addPicture(transform, rect, nullptr, color);
}

void DrawList::addPolygon(const Transform& transform, std::span<const Point> corners, Color color)
{
    if (corners.size() < 3 || color.a == 0)
        return;
    // The triangles fan out from the first corner: 5 corners give 3 triangles, so 9 vertices.
    extendBatch(nullptr, color.a < 255, 3 * (static_cast<int>(corners.size()) - 2));
    color = premultiplied(color);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Point corner : {corners[0], corners[i - 1], corners[i]})
            _vertices.push_back({transform(corner), {}, color});
    }
}

// Nested clips count upwards: from 0, the shape raises its pixels to 1, the content paints only at
// 1, and the last pass lowers them to 0 again for whatever follows. Inverted, everything is raised
// and the shape is then lowered back out.
void DrawList::clip(const std::function<void()>& shape, bool inverted, const std::function<void()>& content)
{
    constexpr float FAR = 4096;
    const std::function<void()> everything = [this] { addRect({}, {-FAR, -FAR, 2 * FAR, 2 * FAR}, Colors::WHITE); };
    const int outside = _stencil, inside = outside + 1;
    moveStencil(Effect::RaiseStencil, outside, inverted ? everything : shape);
    if (inverted)
        moveStencil(Effect::LowerStencil, inside, shape);
    _stencil = inside;
    content();
    moveStencil(Effect::LowerStencil, inside, inverted ? everything : shape);
    _stencil = outside;
}

void DrawList::moveStencil(Effect effect, int from, const std::function<void()>& shape)
{
    _effect = effect;
    _stencil = from;
    shape();
    _effect = Effect::Paint;
}

} // namespace Engine
