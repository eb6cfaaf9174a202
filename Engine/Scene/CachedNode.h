#pragma once

#include "Engine/Rendering/DrawList.h"
#include "Engine/Scene/Node.h"

namespace Engine {

/// Draws its children into a picture of its own, and shows that picture until they change: for many shapes that
/// seldom change, such as the strokes of a memo. The picture covers the design area. Its children must not clip.
class CachedNode : public Node {
protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    mutable DrawList _content;
    mutable DrawList _scratch;
    mutable std::shared_ptr<Texture> _picture;
};

} // namespace Engine
