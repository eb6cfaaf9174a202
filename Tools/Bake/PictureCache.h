#pragma once

#include "Tools/Bake/Source.h"

namespace Bake {

/// What to draw, and how to frame it.
struct PictureOrder {
    std::string svg;
    Box canvas;
    /// Nothing outside this is drawn.
    Box limit;
    double density = 2;
    /// ".png" or ".jpg" for a picture that fills `limit` exactly; empty to crop it and choose by its opacity.
    std::string extension;
};

struct Picture {
    fs::path file;
    Box box;
};

/// Draws pictures, and keeps each under a hash of its order so that it is drawn only once.
/// Any number of threads and processes may share one folder.
class PictureCache {
public:
    explicit PictureCache(fs::path folder);

    /// Nothing when the drawing is wholly transparent.
    std::optional<Picture> get(const PictureOrder& order) const;
    /// The same picture, made by `get`, at half its pixels on each side: for screens that show fewer pixels than
    /// points.
    fs::path halved(const fs::path& picture) const;

private:
    fs::path _folder;
};

} // namespace Bake
