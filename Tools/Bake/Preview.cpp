/*
 * Changes a loaded source until it shows the wanted state, then draws it as an ordinary SVG. The
 * layout tree and the source share their XML elements, so hiding a node in the walk over the tree
 * alters the document that is drawn at the end. Texts and outlines are appended to the document's
 * root rather than to their nodes, which puts them above the artwork. The walk must therefore
 * finish before the root's children are collected.
 */
#include "Tools/Bake/Preview.h"

#include "Tools/Bake/Raster.h"

#include <algorithm>
#include <sstream>

namespace Bake {
namespace {

bool namesNode(const std::vector<std::string>& endings, const std::string& path)
{
    // The slash makes the match start at a whole name: "left/girl" fits "/room/left/girl" but not
    // "/room/aleft/girl". Paths start with a slash, so a node at the top matches too.
    return std::ranges::any_of(endings, [&](const auto& ending) { return path.ends_with("/" + ending); });
}

void addLine(pugi::xml_node root, const std::string& line, double x, double y, double size, const char* color,
             const char* anchor)
{
    auto text = root.append_child("text");
    text.append_attribute("x") = x;
    text.append_attribute("y") = y;
    text.append_attribute("font-family") = "'M PLUS 2', NanumSquareRound";
    text.append_attribute("font-weight") = "bold";
    text.append_attribute("font-size") = size;
    text.append_attribute("fill") = color;
    text.append_attribute("text-anchor") = anchor;
    text.text() = line.c_str();
}

/// Only a likeness: the game sets texts itself.
void addText(pugi::xml_node root, const LayoutNode& node, const std::string& text)
{
    const double size = node.element.attribute("data-font-size").as_double(24), step = size * 1.25;
    const bool left = node.element.attribute("data-align").value() == std::string("left");
    // Centres the lines in the box; `y` is a baseline, hence the last term. Two lines of size 24
    // in a box at y 100 with height 60 have a step of 30, and land at 100 + 15 + 8.64 = 123.64 and
    // at 153.64.
    double y = node.box.y + (node.box.height - step * std::ranges::count(text, '\n')) / 2 + size * 0.36;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line); y += step) {
        addLine(root, line, node.box.x + (left ? 0 : node.box.width / 2), y, size,
                node.element.attribute("data-color").as_string("#fff"), left ? "start" : "middle");
    }
}

void addOutline(pugi::xml_node root, const LayoutNode& node)
{
    auto rect = root.append_child("rect");
    rect.append_attribute("x") = node.box.x;
    rect.append_attribute("y") = node.box.y;
    rect.append_attribute("width") = node.box.width;
    rect.append_attribute("height") = node.box.height;
    rect.append_attribute("style") = "fill:none;stroke:#0ff;stroke-width:2";
    addLine(root, node.element.attribute("data-node").value(), node.box.x + 4, node.box.y + 15, 14, "#0ff", "start");
}

// Hiding a node also ends the walk below it, so its children add no texts or outlines. `hide` wins
// over `show`, while `show` overrides both `data-visible` and an opacity of 0, but not a foreign
// language.
void applyState(pugi::xml_node root, const LayoutNode& node, const std::string& parentPath,
                const PreviewOptions& options)
{
    auto element = node.element;
    if (!element)
        return;
    const auto path = parentPath + "/" + element.attribute("data-node").value();
    const bool shown = namesNode(options.show, path);
    // A node without `data-lang` takes the wanted language as its default, and so is never
    // foreign.
    const bool foreign = element.attribute("data-lang").as_string(options.language.c_str()) != options.language;
    if (foreign || namesNode(options.hide, path) || !(shown || element.attribute("data-visible").as_bool(true))) {
        element.append_attribute("display") = "none";
        return;
    }
    // This comes before the opacity check, so that a touchable node that is fully transparent
    // still gets its outline.
    if (options.spots && node.isTouchable())
        addOutline(root, node);
    if (!shown && element.attribute("data-opacity").as_int(255) == 0) {
        element.append_attribute("display") = "none";
        return;
    }
    if (const auto text = textOf(element, options.language))
        addText(root, node, *text);
    for (const auto& child : node.children)
        applyState(root, child, path, options);
}

} // namespace

void writePreview(const fs::path& file, const fs::path& png, const PictureCache& cache, const PreviewOptions& options)
{
    const Source source(file);
    const Screen screen(source, cache);
    // The walk starts below the root with an empty path, so the root's own name is not part of any
    // path.
    for (const auto& child : screen.root().children)
        applyState(source.root(), child, "", options);
    std::vector<pugi::xml_node> drawing;
    // The root's children now include the texts and outlines that the walk appended.
    std::ranges::copy_if(source.root(), std::back_inserter(drawing),
                         [](pugi::xml_node child) { return child.name() != std::string("defs"); });
    Raster(source.extract(drawing), source.canvas(), source.canvas(), options.density).writePng(png);
}

} // namespace Bake
