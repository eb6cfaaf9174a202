/*
 * Carries out stage scripts, one command per line. `runScript` feeds the lines to `runLine`, which
 * takes the first word as the command, and the command's handler reads its own arguments from the
 * same `Line`. Reports on state, nodes and touchable spots are built as JSON; the report commands
 * print them, and `expect` compares a single field of them. Errors are thrown as `StageError`, to
 * which `runScript` adds the line number.
 */
#include "Tools/Stage/Script.h"

#include "Classes/Common/Rules.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/GameManager.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Objects/ObjectLayer.h"
#include "Classes/Records/Condition.h"
#include "Classes/Records/Item.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ItemListLayer.h"
#include "Engine/Core/Director.h"
#include "Engine/Scene/Scene.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// One line of a script, taken apart word by word.
class Line {
public:
    explicit Line(const std::string& text)
        : _stream(text)
    {
    }

    // Skips blanks first, so trailing spaces do not count as another argument.
    bool hasMore() { return !(_stream >> std::ws).eof(); }

    // Takes the next word up to a blank and throws if none is left, so a required argument needs
    // no check by the caller.
    std::string word()
    {
        if (std::string word; _stream >> word)
            return word;
        throw StageError("an argument is missing");
    }

    // Takes what remains of the line, inner spaces included. At the end of the line it returns an
    // empty text instead of throwing, unlike `word`.
    std::string rest()
    {
        std::string text;
        std::getline(_stream >> std::ws, text);
        return text;
    }

    double number() { return toNumber(word()); }
    // A fraction is cut off, so 2.9 becomes 2.
    int integerOr(int fallback) { return hasMore() ? static_cast<int>(number()) : fallback; }
    // The braces guarantee evaluation from left to right, so x is read before y. As arguments of
    // an ordinary function call the two reads could happen in either order.
    Point point() { return {static_cast<float>(number()), static_cast<float>(number())}; }

    // The whole word must be a number: "12px" is refused because parsing stops before the end.
    static double toNumber(const std::string& word)
    {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The negated comparison also refuses "nan", which compares false with everything, as well
        // as "inf". The limit of 1e9 keeps the later casts to a 32-bit int in range.
        if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) < 1e9))
            throw StageError("\"" + word + "\" is no number");
        return value;
    }

private:
    std::istringstream _stream;
};

// Collects what a script can ask about the whole stage. It clears nothing itself, so `expect` can
// call it repeatedly without losing effects or calls.
Json describeState(Stage& stage)
{
    auto& host = stage.host();
    Json effects = Json::array(), activity = Json::array();
    for (const auto& effect : host.effects)
        effects.push_back(effect.file);
    for (const auto& call : host.calls) {
        // Each call becomes a flat array, the method first and then its arguments: a method "play"
        // with 3 and "a" gives ["play",3,"a"]. `std::visit` keeps each argument's own JSON type.
        activity.push_back(Json::array({call.method}));
        for (const auto& argument : call.arguments)
            std::visit([&](const auto& value) { activity.back().push_back(value); }, argument);
    }
    return {{"scene", stage.scene()},
            {"views", stage.views()},
            {"bar", stage.bar()},
            {"selected", static_cast<int>(ItemManager::getInstance()->getCurrentItemType())},
            {"itemView", GameManager::getInstance()->isItemViewLayer()},
            {"blocked", stage.isBlocked()},
            {"music", host.music.empty() ? Json() : Json(host.music)},
            {"effects", effects},
            {"activity", activity}};
}

// Describes any kind of node with the same set of fields. The casts give null for other kinds, so
// a plain node has null as its text and picture and is not touchable, and `expect` still finds the
// field.
Json describeNode(const Node& node)
{
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const auto* image = dynamic_cast<const ImageView*>(&node);
    const Rect box = node.getWorldBox();
    Json text;
    if (const auto* label = dynamic_cast<const Text*>(&node))
        text = label->getString();
    else if (const auto* button = dynamic_cast<const Button*>(&node))
        text = button->getTitleText();
    return {{"visible", node.isVisibleWithAncestors()},
            {"opacity", node.getOpacity()},
            {"touchable", widget && widget->isTouchEnabled()},
            {"rect", {box.x, box.y, box.width, box.height}},
            {"text", text},
            {"picture", image && !image->getTextureFile().empty() ? Json(image->getTextureFile()) : Json()}};
}

/// The widgets that take taps now, in the top view or else in the scene, front-most first: "parent/name" and rect.
Json describeSpots(Stage& stage)
{
    // Left null when no view is open, which makes `Stage::spots` search the whole scene.
    Node* root = nullptr;
    if (GameScene::current() && !GameScene::current()->getObjectLayers().empty())
        root = GameScene::current()->getObjectLayers().back().get();
    Json spots = Json::array();
    for (const Widget* widget : stage.spots(root)) {
        if (widget->getName().empty())
            continue;
        // The path has the form `Stage::node` reads. If several visible nodes share it, a tap by
        // path goes to the last one found, which need not be this one.
        const std::string parent = widget->getParent() ? widget->getParent()->getName() : "";
        const Rect box = widget->getWorldBox();
        spots.push_back(
            {{"path", parent + "/" + widget->getName()},
             {"rect", {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}}});
    }
    return spots;
}

std::string print(const Json& json)
{
    // An indent of -1 keeps the output on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// "expect FIELD VALUE" of the state, "expect condition ID true" of a condition, or "expect PATH FIELD VALUE" of a
/// node; the value is JSON or a bare text. What names nothing ends the run, since it could never fail.
void expect(Stage& stage, Line& line)
{
    auto subject = describeState(stage);
    // Adds the name of the top view as a field of its own, or null when no view is open.
    subject["view"] = subject["views"].empty() ? Json() : subject["views"].back();
    auto field = line.word();
    if (field == "condition") {
        field = line.word();
        // `toNumber` throws for an id that is no number before the table is searched for it.
        const auto condition = static_cast<ConditionType>(Line::toNumber(field));
        // The game reads a row that is not there as complete.
        if (Condition::table()->getIndexByID(field) == CsvData::NOT_FOUND)
            throw StageError("no condition has the id " + field);
        subject = {{field, isComplete(condition)}};
    } else if (!subject.contains(field)) {
        // State fields win over node paths: the bare word "bar" means the item bar, and a node of
        // that name has to be reached through its parent, as in "parent/bar".
        subject = describeNode(stage.node(field));
        field = line.word();
        if (!subject.contains(field))
            throw StageError("a node has no field \"" + field + "\"");
    }
    if (!line.hasMore())
        throw StageError("the value to expect is missing");
    const auto text = line.rest();
    // A bare text parses as nothing, and nothing compares unequal to nothing either.
    const auto parsed = Json::parse(text, nullptr, false);
    // The value may match as JSON or as written. For a label showing "5", "expect label text 5"
    // parses to the number 5, which differs from the string, but the raw text "5" is equal and the
    // check passes.
    if (subject[field] != (parsed.is_discarded() ? Json(text) : parsed) && subject[field] != text)
        throw StageError("expected " + field + " " + text + ", but it is " + print(subject[field]));
}

// Marks the listed items as obtained, or as obtained and then used, and updates the item bar to
// match if there is a game scene.
void markItems(Line& line, bool used)
{
    while (line.hasMore()) {
        const auto item = static_cast<ItemType>(line.number());
        auto* bar = GameScene::current() ? GameScene::current()->getItemListLayer() : nullptr;
        ItemManager::getInstance()->getItem(item)->obtainItem();
        if (used)
            ItemManager::getInstance()->getItem(item)->use();
        if (bar)
            used ? bar->removeItem(item, true) : bar->addItem(item, false);
    }
    // Saved once after the loop, so a bad number in the list throws before this call is reached.
    CsvManager::getInstance()->saveAll();
}

// One word is a node path, two are a point: "tap 320 480" taps the coordinates. A path therefore
// cannot contain a space, since its first part would be read as a number.
void tap(Stage& stage, Line& line)
{
    const auto first = line.word();
    if (line.hasMore())
        stage.tap(Point{static_cast<float>(Line::toNumber(first)), static_cast<float>(line.number())});
    else
        stage.tap(first);
}

void runLine(Stage& stage, Line&& line, std::ostream& output)
{
    const auto touch = [&](TouchPhase phase) {
        // The point goes into a variable first, because the order in which function arguments are
        // evaluated is unspecified and the finger's number must be read after it.
        const Point location = line.point();
        stage.touch(phase, location, line.integerOr(0));
    };
    // Built anew for each line, since the handlers refer to this call's `line` and `output`.
    const std::map<std::string, Callback> commands{
        {"wait", [&] { stage.wait(line.number()); }},
        {"settle", [&] { stage.settle(); }},
        {"tap", [&] { tap(stage, line); }},
        {"down", [&] { touch(TouchPhase::Began); }},
        {"move", [&] { touch(TouchPhase::Moved); }},
        {"up", [&] { touch(TouchPhase::Ended); }},
        {"slot", [&] { stage.tapSlot(static_cast<ItemType>(line.number())); }},
        {"type", [&] { stage.type(line.rest()); }},
        {"background", [&] { stage.background(); }},
        {"foreground", [&] { stage.foreground(); }},
        {"restart", [&] { stage.restart(); }},
        {"room", [&] { stage.enterRoom(); }},
        {"open",
         [&] {
             // Read in its own statement so that the name is taken before the optional number.
             const auto name = line.word();
             stage.open(name, line.integerOr(0));
         }},
        {"complete",
         [&] {
             while (line.hasMore())
                 complete(static_cast<ConditionType>(line.number()));
         }},
        {"give", [&] { markItems(line, false); }},
        {"used", [&] { markItems(line, true); }},
        {"shot", [&] { stage.shot(line.rest()); }},
        {"node", [&] { output << print(describeNode(stage.node(line.word()))) << std::endl; }},
        {"spots", [&] { output << print(describeSpots(stage)) << std::endl; }},
        {"state",
         [&] {
             output << print(describeState(stage)) << std::endl;
             // Clearing after printing makes the next `state` report just the effects and calls
             // since this one. The music stays, as it tells what is playing and not what has
             // happened.
             stage.host().effects.clear();
             stage.host().calls.clear();
         }},
        {"expect", [&] { expect(stage, line); }},
    };
    // Blank lines are skipped here, before `word` would complain about a missing argument.
    if (!line.hasMore())
        return;
    const auto name = line.word();
    // A line whose first word starts with '#' is a comment, with or without a space after the
    // sign.
    if (name.starts_with('#'))
        return;
    const auto command = commands.find(name);
    if (command == commands.end())
        throw StageError("unknown command \"" + name + "\"");
    // Reports broken resources that were logged before this command, so that they end the run
    // before it acts. The second check catches those logged by commands that run no frame, such as
    // "give".
    stage.checkResources();
    command->second();
    stage.checkResources();
    // Surplus words are noticed only after the handler has read its share, so the command has
    // already taken effect when this throws.
    if (line.hasMore())
        throw StageError("\"" + line.rest() + "\" is one argument too many");
}

} // namespace

void runScriptLine(Stage& stage, const std::string& text, std::ostream& output)
{
    runLine(stage, Line(text), output);
}

void runScript(Stage& stage, std::istream& script, std::ostream& output)
{
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            runScriptLine(stage, text, output);
        } catch (const std::runtime_error& error) {
            throw StageError("line " + std::to_string(number) + ": " + error.what());
        }
    }
}
