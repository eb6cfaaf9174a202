#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Text/TextStyle.h"

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Files;
class MappedFile;
class Texture;

/// Lays out and renders texts. A glyph that a font lacks is taken from the default fonts, which cover Latin, Japanese
/// and Korean.
class Fonts {
public:
    struct Block {
        Size size;
        /// White on clear; null when there is nothing to draw.
        std::shared_ptr<Texture> texture;
    };

    explicit Fonts(const Files& files);

    Block typeset(const std::string& text, const TextStyle& style);
    /// The characters of the text that no font can draw.
    std::string missingGlyphs(const std::string& text, const TextStyle& style);

private:
    struct Face;
    struct Run;
    struct Line;

    std::shared_ptr<Face> open(const std::string& file, int pixelSize);
    /// Null when no font has the glyph.
    std::shared_ptr<Face> faceWith(char32_t code, const std::string& fontName, int pixelSize);
    std::vector<Line> breakLines(const std::string& text, const TextStyle& style, float density);

    const Files& _files;
    std::map<std::pair<std::string, int>, std::shared_ptr<Face>> _faces;
    /// Each font file, mapped once and shared by its sizes.
    std::map<std::filesystem::path, std::shared_ptr<const MappedFile>> _fontFiles;
};

} // namespace Engine
