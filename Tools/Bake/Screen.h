#pragma once

#include "Tools/Bake/PictureCache.h"

#include <nlohmann/json_fwd.hpp>

namespace Bake {

/// One node of a layout. Drawing that lies above a marked sibling has no element and becomes a nameless picture.
struct LayoutNode {
    pugi::xml_node element;
    Box box;
    std::optional<Picture> picture;
    std::string pictureName;
    std::vector<LayoutNode> children;

    std::string kind() const { return element.attribute("data-kind").as_string("image"); }
    bool isTouchable() const { return element.attribute("data-touch").as_bool(kind() == "button"); }
};

/// Everything that one source file gives: a layout, if it marks nodes, and pictures.
class Screen {
public:
    Screen(const Source& source, const PictureCache& cache);

    const LayoutNode& root() const { return _root; }
    bool hasLayout() const { return !_root.children.empty(); }
    /// The content of the ".csb" file.
    std::string layoutText() const;
    /// The cached file behind each picture name.
    const std::map<std::string, fs::path>& pictures() const { return _pictures; }

private:
    LayoutNode buildNode(pugi::xml_node element, const std::string& name);
    void fill(LayoutNode& node, pugi::xml_node element, const std::string& name);
    void paint(LayoutNode& node, pugi::xml_node owner, const std::vector<pugi::xml_node>& drawing,
               const std::string& name);
    void paintNamedPicture(pugi::xml_node element);
    std::optional<Picture> order(pugi::xml_node owner, const std::vector<pugi::xml_node>& drawing, const Box& limit,
                                 const std::string& extension) const;
    nlohmann::json describe(const LayoutNode& node, const Box& parent) const;

    const Source& _source;
    const PictureCache& _cache;
    std::map<std::string, fs::path> _pictures;
    LayoutNode _root;
};

/// The text that an element carries for a language ("ja", "en" or "ko"), with its line breaks.
std::optional<std::string> textOf(pugi::xml_node element, const std::string& language);

} // namespace Bake
