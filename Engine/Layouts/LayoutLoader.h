#pragma once

#include "Engine/Scene/Node.h"

namespace Engine {

/// Builds the nodes of a baked layout (Docs/Art.md), in the device's language. The root is named after the file.
/// Never null: a missing or malformed file is reported and gives an empty root.
Ptr<Node> loadLayout(const std::string& file);

} // namespace Engine
