/*
 * Loads an SVG file, splices its includes into one tree and indexes the ids, then serves
 * attributes and cut-out drawings from that tree. The constructor's order matters: includes must
 * be in place before indexIds runs, because collectReferences looks ids up in that index. extract
 * builds a new document from chosen elements, their enclosing groups and the definitions they
 * reach, and leaves the loaded tree untouched. Faults are thrown as SourceError, mostly through
 * fail, which adds the file and the element's place.
 */
#include "Tools/Bake/Source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

namespace Bake {
namespace {

// Includes may nest eight deep; a ninth level is taken for a loop.
constexpr int DEEPEST_INCLUDE = 8;

void parse(pugi::xml_document& document, const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw SourceError(path.string() + ": cannot be read");
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto end = text.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(text));
        const auto line = 1 + std::count(text.begin(), end, '\n');
        throw SourceError(path.string() + ":" + std::to_string(line) + ": " + result.description());
    }
}

// Gives the next id that the attribute refers to and moves the offset past it, so callers repeat
// the call until it returns nothing. An href such as "#a" is one reference and uses up the value.
// In "fill:url(#a);stroke:url(#b)" the first call returns a and stops at its bracket, the second
// returns b, the third nothing.
std::optional<std::string> referenceIn(pugi::xml_attribute attribute, std::size_t& from)
{
    const std::string_view value = attribute.value();
    if (from == 0 && std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        from = value.size();
        return std::string(value.substr(1));
    }
    constexpr std::string_view OPENING = "url(#";
    const auto start = value.find(OPENING, from);
    if (start == value.npos)
        return std::nullopt;
    // Without a closing bracket the id runs to the end of the value, which also ends the caller's
    // loop.
    from = std::min(value.find(')', start), value.size());
    return std::string(value.substr(start + OPENING.size(), from - start - OPENING.size()));
}

} // namespace

Box Box::united(const Box& other) const
{
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

// Boxes that do not meet give a width or height of 0, never a negative one: 0, 0, 10 by 10 cut to
// 20, 0, 5 by 5 gives 20, 0, 0 by 5.
Box Box::cutTo(const Box& other) const
{
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Source::Source(fs::path path)
    : _path(std::move(path))
{
    parse(_document, _path);
    _canvas = {0, 0, root().attribute("width").as_double(), root().attribute("height").as_double()};
    spliceIncludes(root(), _path.parent_path(), 0);
    indexIds(root());
}

void Source::spliceIncludes(pugi::xml_node parent, const fs::path& folder, int depth)
{
    // The loop inserts and removes siblings, so it walks a list taken beforehand. Inserted
    // elements are not in it and need no second visit, as their own includes are spliced before
    // they are copied.
    const std::vector<pugi::xml_node> children(parent.begin(), parent.end());
    for (auto child : children) {
        if (std::string_view(child.name()) != "xi:include") {
            spliceIncludes(child, folder, depth);
            continue;
        }
        if (depth == DEEPEST_INCLUDE)
            fail(child, "the includes form a loop");
        // The canonical form makes different spellings of one path equal, which the check for
        // repeated definitions needs.
        const auto file = fs::weakly_canonical(folder / child.attribute("href").value());
        // At the top of a file an include brings definitions, which are needed once; inside a node it is drawing.
        const bool definitions = parent.parent().type() == pugi::node_document;
        // The file is noted before its own includes are followed, so definition files that include
        // each other do not go round: the second meeting just removes the include.
        if (!definitions || _included.insert(file).second) {
            pugi::xml_document included;
            parse(included, file);
            // Nested paths are relative to the included file's folder, not to the first file's.
            spliceIncludes(included.document_element(), file.parent_path(), depth + 1);
            for (auto element : included.document_element())
                parent.insert_copy_before(element, child);
        }
        parent.remove_child(child);
    }
}

// Ids are unique across the spliced tree, so a file that contains ids can be included as drawing
// only once.
void Source::indexIds(pugi::xml_node parent)
{
    for (auto child : parent) {
        if (const auto id = child.attribute("id"); id && !_ids.emplace(id.value(), child).second)
            fail(child, std::string("the id \"") + id.value() + "\" is used twice");
        indexIds(child);
    }
}

void Source::collectReferences(pugi::xml_node element, bool deep, std::set<std::string>& found) const
{
    for (auto attribute : element.attributes()) {
        for (std::size_t from = 0; const auto id = referenceIn(attribute, from);) {
            const auto target = _ids.find(*id);
            if (target == _ids.end())
                fail(element, "nothing has the id \"" + *id + "\"");
            // The set is both the result and the record of visited ids. Adding the id before
            // following it ends the recursion when definitions refer to each other.
            if (found.insert(*id).second)
                collectReferences(target->second, true, found);
        }
    }
    // A definition or a drawn element is copied whole, so its descendants count. For a rebuilt
    // group only its own attributes do, since its other children stay behind.
    if (deep) {
        for (auto child : element)
            collectReferences(child, true, found);
    }
}

std::string Source::extract(const std::vector<pugi::xml_node>& drawing) const
{
    pugi::xml_document document;
    auto svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("width") = _canvas.width;
    svg.append_attribute("height") = _canvas.height;
    // Drawing may reach beyond the canvas, and the default for an svg element would cut it off.
    svg.append_attribute("overflow") = "visible";
    auto definitions = svg.append_child("defs");

    std::set<std::string> references;
    // Maps each source group to its copy. The entry for the root ends the recursion of
    // copyOfGroup, which makes the outer groups first. Elements of the same group share one copy.
    std::map<pugi::xml_node, pugi::xml_node> groups{{root(), svg}};
    const auto copyOfGroup = [&](const auto& self, pugi::xml_node group) -> pugi::xml_node {
        if (!groups.contains(group)) {
            auto copy = self(self, group.parent()).append_child("g");
            for (auto attribute : group.attributes()) {
                const std::string_view name = attribute.name();
                // An id could appear twice if the group is also copied as a definition. Layout
                // data does not change the picture, and keeping it would change the text that
                // serves as the cache's key.
                if (name != "id" && !name.starts_with("data-"))
                    copy.append_copy(attribute);
            }
            collectReferences(group, false, references);
            groups[group] = copy;
        }
        return groups[group];
    };
    for (auto element : drawing) {
        copyOfGroup(copyOfGroup, element.parent()).append_copy(element);
        collectReferences(element, true, references);
    }
    // The set is sorted, so equal drawings list their definitions in the same order.
    for (const auto& id : references)
        definitions.append_copy(_ids.at(id));

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

std::optional<std::vector<double>> Source::numbers(pugi::xml_node element, const char* name, std::size_t count) const
{
    const auto attribute = element.attribute(name);
    if (!attribute)
        return std::nullopt;
    std::istringstream text(attribute.value());
    std::vector<double> values(std::istream_iterator<double>(text), {});
    // Reading stops at the first thing that is not a number. Stopping before the end, as in "1 2
    // x", is therefore as wrong as a wrong count.
    if (!text.eof() || values.size() != count)
        fail(element, std::string(name) + " must be " + std::to_string(count) + " number(s)");
    return values;
}

double Source::number(pugi::xml_node element, const char* name, double fallback) const
{
    const auto values = numbers(element, name, 1);
    return values ? values->front() : fallback;
}

std::optional<Box> Source::box(pugi::xml_node element) const
{
    const auto values = numbers(element, "data-box", 4);
    if (!values)
        return std::nullopt;
    return Box{(*values)[0], (*values)[1], (*values)[2], (*values)[3]};
}

// Walks up to the root and joins the names with the outermost first, as in "shop.svg: panel/buy:
// reason". A null element leaves only the file. That is the file first opened, even for an element
// that came from an include.
void Source::fail(pugi::xml_node element, const std::string& reason) const
{
    std::string place;
    for (; element; element = element.parent()) {
        for (const char* naming : {"data-node", "data-picture", "id"}) {
            if (const auto name = element.attribute(naming)) {
                place = name.value() + (place.empty() ? "" : "/" + place);
                break;
            }
        }
    }
    throw SourceError(_path.string() + ": " + (place.empty() ? "" : place + ": ") + reason);
}

} // namespace Bake
