#pragma once

#include "Tools/Bake/Screen.h"

namespace Bake {

struct PreviewOptions {
    /// Nodes to show or hide whatever the source says, each the end of a chain of names such as "left/girl".
    std::vector<std::string> show, hide;
    std::string language = "en";
    /// Outlines the boxes of touchable nodes.
    bool spots = false;
    double density = 1;
};

/// Draws a source file as one PNG, in any state, without the game.
void writePreview(const fs::path& file, const fs::path& png, const PictureCache& cache, const PreviewOptions& options);

} // namespace Bake
