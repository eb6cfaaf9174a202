/*
 * Decodes picture files into premultiplied RGBA, reads their size without decoding them, and
 * writes images out as PNG. decode leaves the parsing to SDL_image and brings whatever format
 * comes out to one layout, while measure walks the header bytes itself. Failures come back as an
 * empty result or false.
 */
#include "Engine/Rendering/Image.h"

#include <SDL_image.h>
#include <fstream>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bytes 1 and 144 give 1 * 256 + 144 = 400. At the end of the file get() yields -1, which counts
// as 255 here; the failed stream state is what measure tests afterwards.
std::uint32_t readBigEndian(std::istream& in, int bytes)
{
    std::uint32_t value = 0;
    while (bytes-- > 0)
        value = value << 8 | (in.get() & 255);
    return value;
}

/// Leaves the stream at the height in a JPEG's frame header.
void seekJpegFrame(std::istream& in)
{
    constexpr std::uint32_t BASELINE = 0xffc0, PROGRESSIVE = 0xffc2;
    while (in) {
        const auto marker = readBigEndian(in, 2), length = readBigEndian(in, 2);
        if (marker >= BASELINE && marker <= PROGRESSIVE) {
            in.ignore(1);
            return;
        }
        // A segment's length counts its own two bytes, so 16 means 14 more to skip. The test keeps
        // 0 and 1 from wrapping round to a huge skip.
        in.ignore(length < 2 ? 0 : length - 2);
    }
}

} // namespace

std::optional<Image> Image::decode(const std::filesystem::path& file)
{
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    // SDL_ConvertPixels is given a format but no palette, so indexed colours are resolved here,
    // while the surface still holds theirs.
    if (surface && surface->format->palette)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image{surface->w, surface->h, {}, surface->format->Amask == 0};
    image.pixels.resize(std::size_t{4} * image.width * image.height);
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * image.width)
        != 0)
        return std::nullopt;
    if (!image.opaque) {
        for (auto *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; pixel += 4) {
            const unsigned alpha = pixel[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = (pixel[channel] * alpha + 127) / 255;
        }
    }
    return image;
}

void Image::endThread()
{
    SDL_TLSCleanup();
}

std::optional<std::pair<int, int>> Image::measure(const std::filesystem::path& file)
{
    constexpr std::uint32_t PNG = 0x8950, JPEG = 0xffd8, PNG_SIZE_OFFSET = 16, LARGEST = 16384;
    std::ifstream in(file, std::ios::binary);
    std::uint32_t width = 0, height = 0;
    if (const auto magic = readBigEndian(in, 2); magic == PNG) {
        in.seekg(PNG_SIZE_OFFSET);
        width = readBigEndian(in, 4);
        height = readBigEndian(in, 4);
    } else if (magic == JPEG) {
        seekJpegFrame(in);
        height = readBigEndian(in, 2);
        width = readBigEndian(in, 2);
    }
    if (!in || width == 0 || height == 0 || width > LARGEST || height > LARGEST)
        return std::nullopt;
    return std::pair<int, int>(width, height);
}

// The surface borrows the pixel memory instead of copying it, so freeing the surface leaves the
// image intact.
bool Image::writePng(const std::filesystem::path& file) const
{
    // SDL only reads the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace Engine
