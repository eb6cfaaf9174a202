/*
 * Draws the children through a clip shaped by the stencil, which hangs under an invisible holder
 * so that it enters and leaves the tree with this node.
 */
#include "Engine/Scene/ClippingNode.h"

#include "Engine/Rendering/DrawList.h"

namespace Engine {

ClippingNode::ClippingNode(Ptr<Node> stencil)
    : _stencil(std::move(stencil))
{
    // The holder hides the stencil from ordinary drawing.
    auto holder = make<Node>();
    holder->setVisible(false);
    holder->addChild(_stencil);
    addChild(holder);
}

void ClippingNode::drawContent(DrawList& list, const DrawState& state) const
{
    // The node's tint does not reach the stencil, and the null list keeps stencil parts with a
    // global order inside the shape.
    const auto shape = [&] { drawChild(*_stencil, list, {state.transform, Colors::WHITE, nullptr}); };
    list.clip(shape, _inverted, [&] { Node::drawContent(list, state); });
}

} // namespace Engine
