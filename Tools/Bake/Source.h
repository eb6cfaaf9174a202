#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bake {

namespace fs = std::filesystem;

/// A rectangle of the canvas, in points, y growing downwards as in SVG.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Box united(const Box& other) const;
    Box cutTo(const Box& other) const;
};

/// A fault in a source file. Its text names the file and the node.
struct SourceError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One SVG file with its includes spliced in.
class Source {
public:
    explicit Source(fs::path path);

    const fs::path& path() const { return _path; }
    pugi::xml_node root() const { return _document.document_element(); }
    const Box& canvas() const { return _canvas; }

    /// A self-contained SVG that draws only these elements, where they stand, with just the definitions they reach.
    /// It is small, so it renders fast, and it changes only when the picture does, so it is the cache's key.
    std::string extract(const std::vector<pugi::xml_node>& drawing) const;

    /// The attribute as `count` numbers, or nothing when the element lacks it.
    std::optional<std::vector<double>> numbers(pugi::xml_node element, const char* name, std::size_t count) const;
    double number(pugi::xml_node element, const char* name, double fallback) const;
    std::optional<Box> box(pugi::xml_node element) const;

    [[noreturn]] void fail(pugi::xml_node element, const std::string& reason) const;

private:
    void spliceIncludes(pugi::xml_node parent, const fs::path& folder, int depth);
    void indexIds(pugi::xml_node parent);
    void collectReferences(pugi::xml_node element, bool deep, std::set<std::string>& found) const;

    fs::path _path;
    pugi::xml_document _document;
    Box _canvas;
    std::set<fs::path> _included;
    std::map<std::string, pugi::xml_node> _ids;
};

} // namespace Bake
