#include "Engine/Scene/CachedNode.h"

#include "Engine/Core/Director.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

void CachedNode::drawContent(DrawList& list, const DrawState& state) const
{
    // The picture's rows run from the top of the design area down, as those of a decoded picture do.
    const Size area = windowSize();
    const Transform upsideDown{{1, 0}, {0, -1}, {0, area.height}};
    // Drawn into a list kept from frame to frame, which then needs no new memory.
    _scratch.clear();
    Node::drawContent(_scratch, {upsideDown * state.transform, state.tint, nullptr});
    if (_scratch.batches().empty()) {
        _content.clear();
        _picture.reset();
        return;
    }
    if (!_picture || _scratch != _content) {
        std::swap(_scratch, _content);
        _picture = std::make_shared<Texture>("cached drawing", area, std::make_shared<const DrawList>(_content));
    }
    list.addPicture({}, {0, 0, area.width, area.height}, _picture, Colors::WHITE);
}

} // namespace Engine
