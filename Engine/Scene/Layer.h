#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// A node as large as the window, placed by its lower left corner.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with one colour. Its colour and opacity are its own: they do not reach its children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = Colors::CLEAR) { setFill(color); }

    /// The colour's alpha becomes the layer's opacity, so that a fade can later start from it.
    void setFill(Color color);

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) const override;
    bool passesTintOn() const override { return false; }
};

} // namespace Engine
