/*
 * Builds a tree of nodes from a JSON layout. The loader makes the root, then walks the
 * descriptions recursively: each one's "kind" picks a maker, which creates the node and sets what
 * is special to it, and the walk then sets what all kinds share. Required fields are read with
 * `at`, which throws when they are absent, and one handler at the top reports whatever goes wrong,
 * so the caller gets a root in that case too.
 */
#include "Engine/Layouts/LayoutLoader.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Storage/Files.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ListView.h"
#include "Engine/Widgets/LoadingBar.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;

template <class Pair>
Pair pairOf(const Json& json)
{
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

std::string textOf(const Json& json)
{
    // No "text" at all means an empty string, but a "text" that lacks the device's language throws
    // and ends the loading of the layout.
    return json.contains("text") ? json["text"].at(codeOf(deviceLanguage())).get<std::string>() : "";
}

void applyStyle(Text& text, const Json& json)
{
    const std::string align = json.value("align", "center");
    // Any other value of "align" counts as centred, without a report.
    text.setStyle({json.value("font", ""), json.value("font-size", TextStyle{}.fontSize),
                   align == "left"        ? Alignment::Left
                       : align == "right" ? Alignment::Right
                                          : Alignment::Center});
    text.setColor(parseColor(json.value("color", "#ffffff")));
}

template <class T>
Ptr<T> makePictured(const Json& json, const std::string& file)
{
    auto image = make<T>();
    image->setFixedSize(pairOf<Size>(json.at("size")));
    if (json.contains("picture")) {
        // Needed wherever a picture is named, and read before the file is looked up, so a missing
        // or short rectangle throws even if the picture is absent too.
        const auto rect = json.at("pictureRect").get<std::array<float, 4>>();
        const auto picture = json["picture"].get<std::string>();
        // Named with the layout, which is where it has to be mended.
        if (!Director::get().files().find(picture))
            reportResourceError(file, "\"" + json.value("name", "") + "\" shows " + picture + ", which is not there");
        else
            image->loadTexture(picture);
        image->setPictureRect({rect[0], rect[1], rect[2], rect[3]});
    }
    return image;
}

/// A picture's colour tints it and all below it (a button's colour is its title's).
template <class T>
Ptr<Node> makeTinted(const Json& json, const std::string& file)
{
    auto image = makePictured<T>(json, file);
    if (json.contains("color"))
        image->setColor(parseColor(json["color"].get<std::string>()));
    return image;
}

Ptr<Node> makeButton(const Json& json, const std::string& file)
{
    auto button = makePictured<Button>(json, file);
    applyStyle(button->title(), json);
    button->setTitleText(textOf(json));
    return button;
}

Ptr<Node> makeText(const Json& json, const std::string&)
{
    auto text = make<Text>();
    applyStyle(*text, json);
    text->setString(textOf(json));
    text->setRoom(pairOf<Size>(json.at("size")));
    return text;
}

Ptr<Node> makeParticles(const Json& json, const std::string&)
{
    return ParticleSystem::create(json.at("file").get<std::string>());
}

// The keys are the values that "kind" may take; a new kind needs an entry here. Makers get the
// layout's file name for their reports.
const std::map<std::string, std::function<Ptr<Node>(const Json&, const std::string&)>> MAKERS{
    {"image", makeTinted<ImageView>},
    {"list", makeTinted<ListView>},
    {"bar", makeTinted<LoadingBar>},
    {"button", makeButton},
    {"text", makeText},
    {"particle", makeParticles},
};

/// A text is only as large as its lines, so one that is set flush must hang from that side of its room.
void holdFlush(Text& text)
{
    const auto alignment = text.getStyle().alignment;
    if (alignment == Alignment::Center)
        return;
    const Point anchor = text.getAnchorPoint();
    // Moves the anchor without moving the room: at x = 100 with anchor 0.5, a room 200 wide and a
    // target share of 0, x becomes 100 - 0.5 * 200 = 0, the room's left edge. It needs the room,
    // anchor and position to be set already.
    text.setPositionX(text.getPosition().x + (shareOf(alignment) - anchor.x) * text.getRoom()->width);
    text.setAnchorPoint({shareOf(alignment), anchor.y});
}

void addChildren(Node& parent, const Json& description, const std::string& file)
{
    const auto children = description.find("children");
    if (children == description.end())
        return;
    for (const auto& json : *children) {
        // Skips a node meant for another language together with everything below it; one without
        // "lang" is built for all.
        if (json.contains("lang") && json["lang"] != codeOf(deviceLanguage()))
            continue;
        const auto maker = MAKERS.find(json.at("kind").get<std::string>());
        if (maker == MAKERS.end())
            throw std::runtime_error("unknown kind " + json["kind"].dump());
        const auto node = maker->second(json, file);
        node->setLayoutFile(file);
        node->setName(json.value("name", ""));
        node->setTag(json.value("tag", Node::NO_TAG));
        node->setAnchorPoint(pairOf<Point>(json.at("anchor")));
        node->setPosition(pairOf<Point>(json.at("position")));
        node->setScale(json.value("scale", 1.0f));
        node->setOpacity(json.value("opacity", 255));
        node->setVisible(json.value("visible", true));
        // Widgets take touches only if the layout says so, buttons included.
        if (auto* widget = dynamic_cast<Widget*>(node.get()))
            widget->setTouchEnabled(json.value("touch", false));
        if (auto* text = dynamic_cast<Text*>(node.get()))
            holdFlush(*text);
        addChildren(*node, json, file);
        // Attached last, with its own children in place. If anything below throws, this node is
        // never attached, so the root keeps just the direct children that were finished before the
        // error.
        parent.addChild(node);
    }
}

} // namespace

Ptr<Node> loadLayout(const std::string& file)
{
    auto root = make<Node>();
    root->setName(file);
    root->setLayoutFile(file);
    // Without content the root comes back bare: named after the file, with no size set and no
    // children.
    if (const auto content = Director::get().files().readResource(file)) {
        try {
            const auto json = Json::parse(*content);
            root->setContentSize(pairOf<Size>(json.at("size")));
            addChildren(*root, json, file);
        } catch (const std::exception& error) {
            reportResourceError(file, error.what());
        }
    }
    return root;
}

} // namespace Engine
