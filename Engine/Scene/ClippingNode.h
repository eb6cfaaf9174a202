#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// Shows its children only where its stencil draws or, inverted, only where it does not.
class ClippingNode : public Node {
public:
    /// The stencil becomes a child, so that it can run actions, but is never seen itself.
    explicit ClippingNode(Ptr<Node> stencil);

    void setInverted(bool inverted) { _inverted = inverted; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    Ptr<Node> _stencil;
    bool _inverted = false;
};

} // namespace Engine
