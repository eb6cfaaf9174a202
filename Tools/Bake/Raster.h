#pragma once

#include "Tools/Bake/Source.h"

#include <cairo.h>
#include <cstdint>
#include <memory>

namespace Bake {

/// A region of a drawing, as pixels.
class Raster {
public:
    /// Draws `region` of the SVG text, whose canvas is `canvas`, at `density` pixels per point.
    Raster(const std::string& svg, const Box& canvas, const Box& region, double density);
    /// A PNG or JPEG file that an earlier run wrote, at one pixel a point.
    explicit Raster(const fs::path& picture);

    /// Where anything is drawn, in points on the canvas; nothing when all is transparent.
    std::optional<Box> inkBox() const;
    bool isOpaque() const;
    bool isOneColor() const;

    /// Cuts the raster down to a box of the canvas.
    void crop(const Box& box);
    /// Halves the pixels on each side: each becomes the mean of the two by two that it covers.
    void halve();
    void writePng(const fs::path& path) const;
    void writeJpeg(const fs::path& path) const;

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    Surface makeSurface(const Box& region) const;
    int width() const { return cairo_image_surface_get_width(_surface.get()); }
    int height() const { return cairo_image_surface_get_height(_surface.get()); }
    const std::uint32_t* row(int y) const;

    Box _region;
    double _density;
    Surface _surface;
};

} // namespace Bake
