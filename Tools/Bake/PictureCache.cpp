/*
 * Turns picture orders into files in a shared folder, and answers a repeated order from there
 * without drawing. An order's hash names two files: the picture, and a text entry with its box and
 * extension. The entry is the sign that the work is done, so it appears last, and each file is
 * written under a draft name and then renamed into place. Halved copies lie beside their originals
 * and are made in the same way.
 */
#include "Tools/Bake/PictureCache.h"

#include "Tools/Bake/Raster.h"

#include <fstream>
#include <glib.h>
#include <sstream>
#include <unistd.h>

namespace Bake {
namespace {

/// Raise this when the same order would give another picture.
constexpr int RECIPE_VERSION = 1;

// Each number ends in a space, so that the extension written after the box reads back as a word of
// its own.
std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height << ' ';
}

std::string keyOf(const PictureOrder& order)
{
    std::ostringstream text;
    // The version is part of the hashed text, so raising it gives every order a new key and leaves
    // the old files unused.
    text << RECIPE_VERSION << ' ' << order.limit << order.density << order.extension << order.svg;
    gchar* hash = g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.str().c_str(), -1);
    std::string key = hash;
    g_free(hash);
    return key;
}

/// Finds the drawing in a coarse sketch first: most nodes cover a small part of their canvas.
std::optional<Box> roughInkBox(const PictureOrder& order)
{
    // A sketch pixel spans 4 points, so the margin adds three of them on each side. Ink at x 100
    // with width 40 becomes x 88 with width 64, before the cut to the limit.
    constexpr double SKETCH_DENSITY = 0.25, MARGIN = 12;
    const auto ink = Raster(order.svg, order.canvas, order.limit, SKETCH_DENSITY).inkBox();
    if (!ink)
        return std::nullopt;
    return Box{ink->x - MARGIN, ink->y - MARGIN, ink->width + 2 * MARGIN, ink->height + 2 * MARGIN}.cutTo(order.limit);
}

/// Writes the picture to `file` and returns its entry: the box and the extension, or the empty text for no picture.
std::string draw(const PictureOrder& order, const fs::path& file)
{
    auto extension = order.extension;
    auto box = extension.empty() ? roughInkBox(order) : order.limit;
    if (!box)
        return {};
    Raster raster(order.svg, order.canvas, *box, order.density);
    if (extension.empty()) {
        box = raster.inkBox();
        if (!box)
            return {};
        raster.crop(*box);
        const bool flat = raster.isOneColor();
        // One colour needs no more than a point of picture. `box` keeps its full size, so the
        // entry still tells how large an area the colour fills.
        if (flat)
            raster.crop({box->x, box->y, 1, 1});
        extension = !flat && raster.isOpaque() ? ".jpg" : ".png";
    }
    extension == ".jpg" ? raster.writeJpeg(file) : raster.writePng(file);
    std::ostringstream entry;
    entry << *box << extension;
    return entry.str();
}

} // namespace

PictureCache::PictureCache(fs::path folder)
    : _folder(std::move(folder))
{
    fs::create_directories(_folder);
}

std::optional<Picture> PictureCache::get(const PictureOrder& order) const
{
    const auto key = keyOf(order);
    const auto entryFile = _folder / (key + ".txt");
    if (!fs::exists(entryFile)) {
        // The thread's id keeps two threads that draw the same order at once from writing into one
        // draft.
        const auto draft = _folder / (key + "." + std::to_string(gettid()));
        const auto entry = draw(order, draft);
        // Numbers in the box may contain dots too, so the extension starts at the last one.
        if (!entry.empty())
            fs::rename(draft, _folder / (key + entry.substr(entry.rfind('.'))));
        // An empty entry is stored as well, so a blank drawing is not drawn again; reading it
        // below fails and gives nothing.
        std::ofstream(draft) << entry;
        fs::rename(draft, entryFile);
    }
    Box box;
    std::string extension;
    if (!(std::ifstream(entryFile) >> box.x >> box.y >> box.width >> box.height >> extension))
        return std::nullopt;
    return Picture{_folder / (key + extension), box};
}

fs::path PictureCache::halved(const fs::path& picture) const
{
    auto halved = picture;
    halved.replace_filename(picture.stem().string() + "-half" + picture.extension().string());
    if (!fs::exists(halved)) {
        const auto draft = halved.string() + "." + std::to_string(gettid());
        Raster raster(picture);
        raster.halve();
        // The draft's name ends in a thread id, so the format follows the original's extension.
        picture.extension() == ".jpg" ? raster.writeJpeg(draft) : raster.writePng(draft);
        fs::rename(draft, halved);
    }
    return halved;
}

} // namespace Bake
