/*
 * Turns one loaded SVG source into a tree of layout nodes and a map of picture names to cached
 * files. The constructor does the work: fill splits a group into marked nodes, which buildNode
 * turns into children by calling fill again, and runs of plain drawing, which paint sends through
 * order to the picture cache. Named pictures follow and go into the same map. Later, layoutText
 * only reads the finished tree and has describe write it as JSON. The nodes are handles into the
 * source's document, so the source must outlive the screen.
 */
#include "Tools/Bake/Screen.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>

namespace Bake {
namespace {

const std::set<std::string> KINDS{"image", "button", "text", "particle", "list", "bar"};
// Names without their "data-" prefix. Only marked nodes are checked against this list, because
// validate is called from buildNode alone.
const std::set<std::string> ATTRIBUTES{"align", "anchor",  "box",       "clip", "color", "density", "en",
                                       "file",  "font",    "font-size", "ja",   "kind",  "ko",      "lang",
                                       "node",  "opacity", "scale",     "tag",  "text",  "touch",   "visible"};
// The whole value has to match, so "#ff8800" is a color and "#f80" is not.
const std::map<std::string, std::regex> FORMS{
    {"data-align", std::regex("left|center|right")}, {"data-clip", std::regex("canvas|none")},
    {"data-color", std::regex("#[0-9a-fA-F]{6}")},   {"data-lang", std::regex("ja|en|ko")},
    {"data-touch", std::regex("true|false")},        {"data-visible", std::regex("true|false")}};

/// How far beyond its canvas an unclipped drawing may reach.
constexpr double OVERHANG = 2400;

bool isMarked(pugi::xml_node element)
{
    // Presence alone marks an element; the value may even be empty.
    return element.attribute("data-node");
}

/// The attribute of the element or of its nearest ancestor that has it.
pugi::xml_attribute inherited(pugi::xml_node element, const char* name)
{
    // When no ancestor has the attribute, the walk ends on a null node. Its attribute is null too,
    // and reads as an empty string or as the caller's default.
    while (element && !element.attribute(name))
        element = element.parent();
    return element.attribute(name);
}

/// The marked nodes and the plain drawing below an element, in painting order.
void flatten(pugi::xml_node parent, std::vector<pugi::xml_node>& parts)
{
    for (auto child : parent) {
        if (child.type() != pugi::node_element || child.name() == std::string("defs")
            || child.attribute("data-picture"))
            continue;
        // A plain element with a marked node somewhere inside is opened, so that the node gets its
        // own place in the order; one without stays a single part. A marked child is added whole,
        // and its contents wait for its own buildNode call. Source::extract later rebuilds the
        // opened groups around each part, so their transforms are kept.
        if (!isMarked(child) && child.find_node(isMarked))
            flatten(child, parts);
        else
            parts.push_back(child);
    }
}

void validate(const Source& source, const LayoutNode& node)
{
    const auto element = node.element;
    for (auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with("data-") && !ATTRIBUTES.contains(name.substr(5)))
            source.fail(element, "unknown attribute " + name);
        if (const auto form = FORMS.find(name); form != FORMS.end() && !regex_match(attribute.value(), form->second))
            source.fail(element, name + " cannot be \"" + attribute.value() + "\"");
    }
    if (!KINDS.contains(node.kind()))
        source.fail(element, "unknown kind \"" + node.kind() + "\"");
    if ((node.kind() == "text" || node.kind() == "particle") && !element.attribute("data-box"))
        source.fail(element, "a " + node.kind() + " node needs a data-box");
    if (node.kind() == "particle" && !element.attribute("data-file"))
        source.fail(element, "a particle node needs a data-file");
    // textOf falls back to data-text, so data-text alone counts as all three languages. A node
    // passes with all three or with none.
    const bool ja = textOf(element, "ja").has_value();
    if (ja != textOf(element, "en").has_value() || ja != textOf(element, "ko").has_value())
        source.fail(element, "a text needs all three languages, or data-text");
}

} // namespace

std::optional<std::string> textOf(pugi::xml_node element, const std::string& language)
{
    // Matches a backslash followed by the letter n. A real line break would not survive, since XML
    // parsing turns it into a space inside an attribute.
    static const std::regex LINE_BREAK(R"(\\n)");
    // The language's own attribute wins over data-text, even when it is empty.
    for (const auto& name : {"data-" + language, std::string("data-text")}) {
        if (const auto attribute = element.attribute(name.c_str()))
            return std::regex_replace(attribute.value(), LINE_BREAK, "\n");
    }
    return std::nullopt;
}

Screen::Screen(const Source& source, const PictureCache& cache)
    : _source(source)
    , _cache(cache)
{
    // A missing width or height reads as 0 and is refused here too.
    if (source.canvas().width <= 0 || source.canvas().height <= 0)
        source.fail({}, "the svg element needs a width and a height");
    _root.box = source.canvas();
    // Without marked nodes the root stays childless, hasLayout is false, and only named pictures
    // are made.
    if (source.root().find_node(isMarked))
        fill(_root, source.root(), source.path().stem());
    for (const auto& match : source.root().select_nodes("//*[@data-picture]"))
        paintNamedPicture(match.node());
}

LayoutNode Screen::buildNode(pugi::xml_node element, const std::string& name)
{
    LayoutNode node;
    node.element = element;
    validate(_source, node);
    // The contents of text and particle nodes are neither drawn nor searched for nodes. validate
    // has made sure that they have a data-box, which is then their only source of a box.
    if (node.kind() != "text" && node.kind() != "particle")
        fill(node, element, name);

    // A data-box wins. Otherwise the box spans the node's own picture and its children: a picture
    // at 0, 0 of 10 by 10 and a child at 5, 5 of 20 by 10 give 0, 0, 25 by 15.
    auto box = _source.box(element);
    if (!box) {
        if (node.picture)
            box = node.picture->box;
        for (const auto& child : node.children)
            box = box ? box->united(child.box) : child.box;
    }
    if (!box)
        _source.fail(element, "it draws nothing, so it needs a data-box");
    node.box = *box;
    return node;
}

// The name grows with the depth and becomes the picture's file name: the node "icon" in the node
// "buy" of shop.svg gives "shop-buy-icon". An element that is neither the root nor a group is
// painted as one piece.
void Screen::fill(LayoutNode& node, pugi::xml_node element, const std::string& name)
{
    std::vector<pugi::xml_node> parts;
    if (element == _source.root() || element.name() == std::string("g"))
        flatten(element, parts);
    else
        return paint(node, element, {element}, name);

    for (auto part = parts.begin(); part != parts.end();) {
        if (isMarked(*part)) {
            node.children.push_back(buildNode(*part, name + "-" + part->attribute("data-node").value()));
            ++part;
            continue;
        }
        const auto end = std::find_if(part, parts.end(), isMarked);
        // Only drawing that comes before the first marked node can be the node's own picture,
        // since children lie above it. For the parts a, b, N, c the picture is a with b, N is the
        // first child, and c becomes a nameless second child on top. The root has no element, so
        // even its first run becomes a child.
        if (part == parts.begin() && node.element) {
            paint(node, element, {part, end}, name);
        } else {
            LayoutNode overlay;
            paint(overlay, element, {part, end}, name);
            if (overlay.picture) {
                overlay.box = overlay.picture->box;
                node.children.push_back(std::move(overlay));
            }
        }
        part = end;
    }
}

void Screen::paint(LayoutNode& node, pugi::xml_node owner, const std::vector<pugi::xml_node>& drawing,
                   const std::string& name)
{
    auto limit = _source.canvas();
    // A canvas of 1000 by 500 grows to 5800 by 5300, starting at -2400, -2400.
    if (inherited(owner, "data-clip").value() == std::string("none"))
        limit = {-OVERHANG, -OVERHANG, limit.width + 2 * OVERHANG, limit.height + 2 * OVERHANG};
    node.picture = order(owner, drawing, limit, "");
    if (!node.picture)
        return;
    // Equal pictures of a screen, such as the faces of a lock's buttons, share a file and so a texture.
    for (const auto& [known, file] : _pictures) {
        if (file == node.picture->file) {
            node.pictureName = known;
            return;
        }
    }
    const auto extension = node.picture->file.extension().string();
    node.pictureName = name + extension;
    // Overlays share their parent's name, and sibling nodes may have equal names, so later
    // pictures become "shop-buy+2.png", "shop-buy+3.png" and so on.
    for (int copy = 2; _pictures.contains(node.pictureName); ++copy)
        node.pictureName = name + "+" + std::to_string(copy) + extension;
    _pictures[node.pictureName] = node.picture->file;
}

void Screen::paintNamedPicture(pugi::xml_node element)
{
    const std::string name = element.attribute("data-picture").value();
    const auto extension = fs::path(name).extension().string();
    if (extension != ".png" && extension != ".jpg")
        _source.fail(element, "a picture's name ends in .png or .jpg");
    const auto picture = order(element, {element}, _source.box(element).value_or(_source.canvas()), extension);
    // The map already holds the names that paint made, so a clash with one of those fails as well.
    if (!_pictures.emplace(name, picture->file).second)
        _source.fail(element, "two pictures have this name");
}

std::optional<Picture> Screen::order(pugi::xml_node owner, const std::vector<pugi::xml_node>& drawing, const Box& limit,
                                     const std::string& extension) const
{
    const PictureOrder order{_source.extract(drawing), _source.canvas(), limit,
                             inherited(owner, "data-density").as_double(2), extension};
    // Errors from the cache know nothing of the node, so fail throws them again with the file and
    // the owner's place. The extract call stays outside, as its errors already carry both.
    try {
        return _cache.get(order);
    } catch (const std::exception& error) {
        _source.fail(owner, error.what());
    }
}

/// Layouts are in the engine's terms: y grows upwards, and a node stands relative to its parent's lower left corner.
nlohmann::json Screen::describe(const LayoutNode& node, const Box& parent) const
{
    // Null for a nameless picture; the lookups below then find nothing and leave the defaults.
    const auto element = node.element;
    const auto& box = node.box;
    const auto anchor = _source.numbers(element, "data-anchor", 2).value_or(std::vector{0.5, 0.5});
    // With a parent at 0, 0 of 100 by 100, a box at 10, 20 of 40 by 30 and the anchor in the
    // middle, the position is 10 + 20 = 30 and 100 - 50 + 15 = 65.
    nlohmann::json json{
        {"kind", node.kind()},
        {"size", {box.width, box.height}},
        {"anchor", anchor},
        {"position",
         {box.x - parent.x + anchor[0] * box.width, parent.bottom() - box.bottom() + anchor[1] * box.height}},
    };
    if (node.isTouchable())
        json["touch"] = true;
    if (!element.attribute("data-visible").as_bool(true))
        json["visible"] = false;
    // The rectangle is relative to the node's lower left corner, and it goes negative where the
    // drawing reaches beyond a smaller data-box.
    if (node.picture) {
        const auto& place = node.picture->box;
        json["picture"] = node.pictureName;
        json["pictureRect"] = {place.x - box.x, box.bottom() - place.bottom(), place.width, place.height};
    }
    for (const std::string name : {"node", "lang", "file", "font", "color", "align"}) {
        if (const auto attribute = element.attribute(("data-" + name).c_str()))
            json[name == "node" ? "name" : name] = attribute.value();
    }
    for (const std::string name : {"tag", "opacity", "scale", "font-size"}) {
        if (const auto value = _source.numbers(element, ("data-" + name).c_str(), 1))
            json[name] = value->front();
    }
    for (const std::string language : {"ja", "en", "ko"}) {
        if (const auto text = textOf(element, language))
            json["text"][language] = *text;
    }
    for (const auto& child : node.children)
        json["children"].push_back(describe(child, box));
    return json;
}

// The root gives only its size; its children are the top nodes. JSON objects sort their keys, so
// an unchanged tree gives the same text and publish leaves the file alone.
std::string Screen::layoutText() const
{
    nlohmann::json json{{"size", {_root.box.width, _root.box.height}}};
    for (const auto& child : _root.children)
        json["children"].push_back(describe(child, _root.box));
    return json.dump(1) + "\n";
}

} // namespace Bake
