/*
 * Breaks a text into lines, measures them and makes a texture that can draw them. `typeset` calls
 * `breakLines`, which asks `faceWith` for a face for each character, joins neighbours of one face
 * into runs and wraps them. The lines give the block its size, and a callback handed to the
 * texture stamps their runs into an image. Layout is done in texture pixels, which are the style's
 * units times the density. Opened faces and mapped font files stay cached in the `Fonts` object.
 */
#include "Engine/Text/Fonts.h"

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/MappedFile.h"
#include "Engine/Text/Utf8.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr const char* DEFAULT_FONTS[]{"DefaultLatin.otf", "DefaultJapanese.ttf", "DefaultKorean.ttf"};
/// In font sizes. All fonts share them, so that mixed scripts stand on one line.
constexpr float LINE_HEIGHT = 1.25f, BASELINE = 1.0f;
/// A text that would need a larger texture is set at a lower density.
constexpr float LONGEST_SIDE = 4096;

int pixelSizeOf(const TextStyle& style, float density)
{
    return std::max(1, static_cast<int>(std::lround(style.fontSize * density)));
}

/// Adds the coverage of a rendered run to a white image.
void stamp(Image& image, const SDL_Surface& glyphs, int left, int top)
{
    // The loops cover only the part of the run that lies inside the image: with `left` at -3, x
    // starts at 3.
    for (int y = std::max(0, -top); y < std::min(glyphs.h, image.height - top); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs.pixels) + y * glyphs.pitch);
        for (int x = std::max(0, -left); x < std::min(glyphs.w, image.width - left); ++x) {
            auto* pixel = &image.pixels[(std::size_t(top + y) * image.width + left + x) * 4];
            // The top byte of a blended pixel is its alpha. All four channels take it, which makes
            // white multiplied by its own coverage, and the larger value stays where glyphs
            // overlap.
            std::fill_n(pixel, 4, std::max<Uint8>(*pixel, row[x] >> 24));
        }
    }
}

/// Null when the bytes are no font.
TTF_Font* openFont(const MappedFile& file, int pixelSize)
{
    if (file.empty())
        return nullptr;
    // The font goes on reading these bytes while it is open, so the mapping must outlive it. The 1
    // has SDL_ttf close the stream along with the font.
    return TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, pixelSize);
}

} // namespace

struct Fonts::Face {
    /// Read from the mapped file, which every size of the font shares: the font is read a little at a time as
    /// glyphs are needed, so only the parts of it that are read take memory.
    Face(std::shared_ptr<const MappedFile> file, int pixelSize)
        : file(std::move(file))
        , font(TTF_Init() == 0 ? openFont(*this->file, pixelSize) : nullptr)
    {
    }
    Face(const Face&) = delete;
    ~Face()
    {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    int widthOf(const std::string& text) const
    {
        int width = 0;
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
        return width;
    }

    // Stands before `font`, whose initialiser reads it, and is let go only after the destructor
    // has closed the font.
    std::shared_ptr<const MappedFile> file;
    TTF_Font* font;
};

/// Neighbouring characters that one face draws.
struct Fonts::Run {
    std::shared_ptr<Face> face;
    std::string text;
};

struct Fonts::Line {
    std::vector<Run> runs;

    void append(const Run& run)
    {
        if (!runs.empty() && runs.back().face == run.face)
            runs.back().text += run.text;
        else
            runs.push_back(run);
    }

    int width() const
    {
        int width = 0;
        for (const auto& run : runs)
            width += run.face->widthOf(run.text);
        return width;
    }

    void draw(Image& image, int left, int baseline) const
    {
        for (const auto& [face, text] : runs) {
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face->font, text.c_str(), {255, 255, 255, 255})) {
                stamp(image, *glyphs, left, baseline - TTF_FontAscent(face->font));
                SDL_FreeSurface(glyphs);
            }
            left += face->widthOf(text);
        }
    }
};

Fonts::Fonts(const Files& files)
    : _files(files)
{
}

std::shared_ptr<Fonts::Face> Fonts::open(const std::string& file, int pixelSize)
{
    // A new entry is null and stays so if the font cannot be opened, so a broken file is tried and
    // reported once for each pixel size, not once for each character.
    const auto [entry, isNew] = _faces.try_emplace({file, pixelSize});
    if (const auto path = isNew ? _files.require(file) : std::nullopt) {
        auto& mapped = _fontFiles[*path];
        if (!mapped)
            mapped = std::make_shared<const MappedFile>(*path);
        if (auto face = std::make_shared<Face>(mapped, pixelSize); face->font)
            entry->second = std::move(face);
        else
            reportResourceError(file, "is no font");
    }
    return entry->second;
}

std::shared_ptr<Fonts::Face> Fonts::faceWith(char32_t code, const std::string& fontName, int pixelSize)
{
    const auto provider = [&](const std::string& file) {
        auto face = open(file, pixelSize);
        return face && TTF_GlyphIsProvided32(face->font, code) ? face : nullptr;
    };
    auto face = fontName.empty() ? nullptr : provider(fontName);
    // The style's own font goes first, then these in order. Once a face is found, the remaining
    // files are not even opened.
    for (const char* file : DEFAULT_FONTS)
        face = face ? face : provider(file);
    return face;
}

std::vector<Fonts::Line> Fonts::breakLines(const std::string& text, const TextStyle& style, float density)
{
    const int pixelSize = pixelSizeOf(style, density);
    std::vector<Line> lines(1);
    // The characters since the last place where the line may break, and the widths before and within them.
    std::vector<Run> word;
    int lineWidth = 0, wordWidth = 0;
    // Moves the pending word to the current line. Until then its characters belong to no line, so
    // that a wrap can carry them over whole.
    const auto endWord = [&] {
        for (const auto& run : std::exchange(word, {}))
            lines.back().append(run);
        lineWidth += std::exchange(wordWidth, 0);
    };
    const auto endLine = [&] {
        lines.emplace_back();
        lineWidth = 0;
    };

    for (const auto character : Utf8::split(text)) {
        if (character == "\n") {
            endWord();
            endLine();
            continue;
        }
        Run run{faceWith(Utf8::decode(character), style.fontName, pixelSize), std::string(character)};
        // A character that no font has becomes a question mark, and is dropped if that cannot be
        // drawn either.
        if (!run.face)
            run = {faceWith('?', style.fontName, pixelSize), "?"};
        if (!run.face)
            continue;
        const int width = style.wrapWidth > 0 ? run.face->widthOf(run.text) : 0;
        // With a wrap width of 100 at density 2 the limit is 200 pixels: a line of 150, a word of
        // 40 and a character of 20 make 210, so the line ends and the word starts the next one. If
        // the line is still empty, the word alone is too long and is cut here. Without wrapping
        // the widths stay 0 and the test fails.
        if (lineWidth + wordWidth + width > style.wrapWidth * density) {
            if (lineWidth == 0)
                endWord();
            endLine();
        }
        word.push_back(std::move(run));
        wordWidth += width;
        // Characters of three bytes or more, Japanese and Korean among them, allow a break after
        // each one; other scripts break only after a space.
        if (character == " " || character.size() > 2)
            endWord();
    }
    endWord();
    return lines;
}

Fonts::Block Fonts::typeset(const std::string& text, const TextStyle& style)
{
    if (text.empty() || style.fontSize <= 0)
        return {};
    auto lines = breakLines(text, style, Texture::DENSITY);
    const auto widest = [&] { return std::ranges::max(lines, {}, &Line::width).width(); };
    const float lineHeight = std::round(style.fontSize * LINE_HEIGHT);
    const Size size{std::ceil(widest() / Texture::DENSITY), lineHeight * lines.size()};
    // A text of line breaks alone still takes up height: two of them make three lines.
    if (size.width == 0)
        return {size, nullptr};

    float density = Texture::DENSITY;
    if (const float longest = std::max(size.width, size.height); longest * density > LONGEST_SIDE) {
        // Rounds down to a whole font pixel size, so that the font fits the density exactly. At
        // size 24 with a longest side of 3000, 32.77 becomes 32 pixels, the density 1.333 and the
        // side 4000. Glyph widths change with the pixel size, so the lines are laid out again.
        density = std::floor(style.fontSize * LONGEST_SIDE / longest) / style.fontSize;
        lines = breakLines(text, style, density);
    }
    // Captures copies, and the lines share ownership of their faces, so drawing does not depend on
    // the `Fonts` object still being there.
    auto draw = [=] {
        Image image{std::max(1, static_cast<int>(size.width * density)),
                    std::max(1, static_cast<int>(size.height * density)),
                    {}};
        image.pixels.resize(std::size_t{4} * image.width * image.height);
        float baseline = style.fontSize * BASELINE;
        for (const auto& line : lines) {
            // In an image 200 wide, a centred line of 140 starts at 30. At font size 24 the
            // baselines lie at 24, 54 and 84 before scaling.
            line.draw(image, (image.width - line.width()) * shareOf(style.alignment), std::round(baseline * density));
            baseline += lineHeight;
        }
        return std::optional(std::move(image));
    };
    return {size, std::make_shared<Texture>(text, size, std::move(draw))};
}

std::string Fonts::missingGlyphs(const std::string& text, const TextStyle& style)
{
    std::string missing;
    for (const auto character : Utf8::split(text)) {
        // Line breaks are never drawn, so they cannot be missing. A character that occurs twice is
        // listed twice.
        if (character != "\n"
            && !faceWith(Utf8::decode(character), style.fontName, pixelSizeOf(style, Texture::DENSITY)))
            missing += character;
    }
    return missing;
}

} // namespace Engine
