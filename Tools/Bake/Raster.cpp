/*
 * Holds a piece of a drawing as a cairo surface, together with the region it covers in points and
 * the pixels per point. These three belong together: whatever replaces the surface must also
 * update the region or the density, or else `inkBox` and `crop` work out wrong places. Pixels are
 * 32-bit ARGB with the colours premultiplied by alpha, which matters when averaging them and when
 * writing JPEG, which has no alpha. SVG errors and files that cannot be opened end in a
 * `std::runtime_error`.
 */
#include "Tools/Bake/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <librsvg/rsvg.h>

namespace Bake {
namespace {

constexpr int JPEG_QUALITY = 90;

std::uint32_t alphaOf(std::uint32_t pixel)
{
    return pixel >> 24;
}

} // namespace

// `makeSurface` reads `_density`, so that member must stay declared before `_surface`.
Raster::Raster(const std::string& svg, const Box& canvas, const Box& region, double density)
    : _region(region)
    , _density(density)
    , _surface(makeSurface(region))
{
    GError* error = nullptr;
    if (auto* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
        cairo_t* context = cairo_create(_surface.get());
        cairo_scale(context, density, density);
        // Coming after the scale, this shift counts in points: with the region at x 100 and
        // density 2, point 110 lands on pixel 20.
        cairo_translate(context, -region.x, -region.y);
        // The viewport is the whole canvas, not the region, so the drawing keeps its scale
        // whichever part is cut out.
        const RsvgRectangle viewport{0, 0, canvas.width, canvas.height};
        rsvg_handle_render_document(handle, context, &viewport, &error);
        cairo_destroy(context);
        g_object_unref(handle);
        cairo_surface_flush(_surface.get());
    }
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        throw std::runtime_error(reason);
    }
}

namespace {

// Gives null when the file does not open, which the constructor below turns into an exception.
cairo_surface_t* readJpeg(const fs::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    jpeg_decompress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file);
    jpeg_read_header(&jpeg, TRUE);
    // Three samples a pixel is what the line buffer is sized for, and the choice must be made
    // before decompression starts.
    jpeg.out_color_space = JCS_RGB;
    jpeg_start_decompress(&jpeg);
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, jpeg.output_width, jpeg.output_height);
    auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<JSAMPLE> line(std::size_t{3} * jpeg.output_width);
    for (int y = 0; jpeg.output_scanline < jpeg.output_height; ++y) {
        JSAMPROW samples = line.data();
        jpeg_read_scanlines(&jpeg, &samples, 1);
        auto* pixel = reinterpret_cast<std::uint32_t*>(data + y * stride);
        // JPEG has no alpha, so each pixel is made opaque; its colours then need no
        // premultiplying.
        for (std::size_t x = 0; x < line.size(); x += 3)
            *pixel++ = 0xff000000u | line[x] << 16 | line[x + 1] << 8 | line[x + 2];
    }
    // The pixels were written past cairo, which has to be told before it uses the surface again.
    cairo_surface_mark_dirty(surface);
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    std::fclose(file);
    return surface;
}

} // namespace

Raster::Raster(const fs::path& picture)
    : _region{}
    , _density(1)
    , _surface(picture.extension() == ".jpg" ? readJpeg(picture) : cairo_image_surface_create_from_png(picture.c_str()),
               cairo_surface_destroy)
{
    // Cairo reports a PNG it cannot read through the status of the surface, not by a null pointer.
    if (!_surface || cairo_surface_status(_surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + picture.string());
    _region = {0, 0, static_cast<double>(width()), static_cast<double>(height())};
}

Raster::Surface Raster::makeSurface(const Box& region) const
{
    // A side gets at least one pixel, since a box of 0.3 points at density 1 would otherwise round
    // to none.
    const auto pixels = [this](double points) { return std::max(1, static_cast<int>(std::lround(points * _density))); };
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(region.width), pixels(region.height)),
            cairo_surface_destroy};
}

const std::uint32_t* Raster::row(int y) const
{
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(_surface.get());
    // The stride counts bytes and may include padding, so it is added before the cast to whole
    // pixels.
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_surface.get()) + y * stride);
}

std::optional<Box> Raster::inkBox() const
{
    const int columns = width();
    int left = columns, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < height(); ++y) {
        const auto* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (alphaOf(pixels[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    if (top < 0)
        return std::nullopt;
    // Whole points, so that a picture's pixels fall on the screen's.
    const double x = std::floor(_region.x + left / _density), y = std::floor(_region.y + top / _density);
    // The far edge is that of the pixel after the last inked one. With the region at x 10, density
    // 2 and ink in columns 3 to 8, the ink spans 11.5 to 14.5, and the box x 11 to 15.
    return Box{x, y, std::ceil(_region.x + (right + 1) / _density) - x,
               std::ceil(_region.y + (bottom + 1) / _density) - y};
}

bool Raster::isOpaque() const
{
    // Where two shapes meet edge to edge, antialiasing leaves a faint seam; that must not cost a picture its JPEG.
    constexpr std::uint32_t SEAM_ALPHA = 180;
    long seamPixels = 0;
    for (int y = 0; y < height(); ++y) {
        for (const auto *pixel = row(y), *end = pixel + width(); pixel != end; ++pixel) {
            if (alphaOf(*pixel) < SEAM_ALPHA)
                return false;
            seamPixels += alphaOf(*pixel) < 255;
        }
    }
    // Seams must make up less than one percent: of 10000 pixels, 99 may be seam but not 100.
    return seamPixels * 100 < static_cast<long>(width()) * height();
}

bool Raster::isOneColor() const
{
    // There is a first pixel to compare with, as `makeSurface` never makes an empty side.
    const auto first = *row(0);
    for (int y = 0; y < height(); ++y) {
        if (std::any_of(row(y), row(y) + width(), [first](std::uint32_t pixel) { return pixel != first; }))
            return false;
    }
    return true;
}

void Raster::crop(const Box& box)
{
    auto cropped = makeSurface(box);
    cairo_t* context = cairo_create(cropped.get());
    // The offset is rounded to whole pixels, so they are copied and not resampled. Cutting from x
    // 10 to x 14 at density 2 moves the picture 8 pixels to the left. Parts of the box outside the
    // old region stay transparent.
    cairo_set_source_surface(context, _surface.get(), std::round((_region.x - box.x) * _density),
                             std::round((_region.y - box.y) * _density));
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_flush(cropped.get());
    _surface = std::move(cropped);
    _region = box;
}

void Raster::halve()
{
    const int oldWidth = width(), oldHeight = height();
    // The region stays the same in points; only its density changes.
    _density /= 2;
    Surface halved(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (oldWidth + 1) / 2, (oldHeight + 1) / 2),
                   cairo_surface_destroy);
    auto* data = cairo_image_surface_get_data(halved.get());
    const int stride = cairo_image_surface_get_stride(halved.get());
    for (int y = 0; y < (oldHeight + 1) / 2; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < (oldWidth + 1) / 2; ++x) {
            // The channels are premultiplied, so a plain mean blends the edges of a shape with what lies beyond.
            // On an odd side, the last pixel is the mean of those there are.
            std::uint32_t sums[4] = {}, count = 0;
            for (int fromY = 2 * y; fromY < std::min(2 * y + 2, oldHeight); ++fromY) {
                for (int fromX = 2 * x; fromX < std::min(2 * x + 2, oldWidth); ++fromX, ++count) {
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += row(fromY)[fromX] >> 8 * channel & 255;
                }
            }
            std::uint32_t pixel = 0;
            // Adding half the count rounds to the nearest: a sum of 10 over 4 pixels gives 3.
            // Alpha and colours round alike, so no colour ends up above its alpha, as
            // premultiplied pixels require.
            for (int channel = 0; channel < 4; ++channel)
                pixel |= (sums[channel] + count / 2) / count << 8 * channel;
            out[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(halved.get());
    // The old surface stays in place until here because `row` reads from it throughout the loop.
    _surface = std::move(halved);
}

void Raster::writePng(const fs::path& path) const
{
    if (cairo_surface_write_to_png(_surface.get(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

void Raster::writeJpeg(const fs::path& path) const
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = width();
    jpeg.image_height = height();
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and include a quality, so the quality is
    // set after them.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> line;
    for (int y = 0; y < height(); ++y) {
        line.clear();
        for (const auto *pixel = row(y), *end = pixel + width(); pixel != end; ++pixel) {
            // Undoes the premultiplying, as the alpha itself is dropped: 120 at alpha 240 becomes
            // 127. The lower bound of 1 avoids dividing by zero, and a fully transparent pixel
            // comes out black.
            for (const int shift : {16, 8, 0})
                line.push_back((*pixel >> shift & 255) * 255 / std::max(1u, alphaOf(*pixel)));
        }
        JSAMPROW samples = line.data();
        jpeg_write_scanlines(&jpeg, &samples, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // Closing writes out what is still buffered, so a full disk may show only here.
    if (std::fclose(file) != 0)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace Bake
