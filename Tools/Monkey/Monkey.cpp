/*
 * Turns random draws into lines of a stage script and carries each one out as it is made. `play`
 * repeats `act`, which picks a kind of action by weight; the action chooses points or items from
 * what the stage holds at that moment and hands its lines to `run`. `run` records a line, executes
 * it, then checks how long input has been blocked. The draws share one generator, so adding or
 * reordering a draw changes what a seed plays.
 */
#include "Tools/Monkey/Monkey.h"

#include "Classes/Common/SentenceLayer.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Scenes/GameScene.h"
#include "Engine/Core/Director.h"
#include "Engine/Input/TextInput.h"
#include "Tools/Stage/Script.h"

#include <cstdio>

namespace {

constexpr float WIDTH = 640, HEIGHT = 1136;

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

/// What of a box lies on the screen.
Rect onScreen(const Rect& box)
{
    // A box at x -20 that is 100 wide becomes one at 0 that is 80 wide. A box wholly off the
    // screen comes out with a width or height of zero or less, which `liveSpot` drops.
    const float left = std::max(box.x, 0.0f), bottom = std::max(box.y, 0.0f);
    return {left, bottom, std::min(box.x + box.width, WIDTH) - left, std::min(box.y + box.height, HEIGHT) - bottom};
}

std::string point(Point location)
{
    // Only whole numbers go into the line, and the line is what runs, so the record holds the very
    // point that was touched: 100.5 becomes 101.
    return std::to_string(std::lround(location.x)) + " " + std::to_string(std::lround(location.y));
}

} // namespace

Monkey::Monkey(Stage& stage, unsigned seed, std::ostream& record)
    : _stage(stage)
    , _random(seed)
    , _record(record)
{
}

void Monkey::run(const std::string& line)
{
    // Written first, so that a crash leaves the line that caused it.
    _record << line << std::endl;
    std::ostringstream unused;
    runScriptLine(_stage, line, unused);
    // Blocking is sampled here, once after each line, so input that frees and blocks again within
    // one line counts as blocked throughout.
    checkFree();
}

void Monkey::replay(const std::vector<std::string>& lines, bool leniently)
{
    for (const auto& line : lines) {
        if (leniently && isPassedOver(line))
            _record << "# passed over: " << line << std::endl;
        else
            run(line);
    }
}

bool Monkey::isPassedOver(const std::string& line) const
{
    std::istringstream words(line);
    std::string command, argument, more;
    words >> command >> argument;
    if (command == "expect")
        return true;
    // Only a tap with a single word names a node that can be looked up. "tap 320 100" has a third
    // word and is carried out whatever lies there.
    if (command == "tap" && !(words >> more))
        return !_stage.find(argument, true);
    if (command == "slot")
        return !std::ranges::count(_stage.bar(), std::atoi(argument.c_str()));
    return false;
}

void Monkey::checkFree()
{
    // The clock starts at the first line after which input is found blocked, and any free moment
    // seen resets it. Blocked since 10 s, input passes at 25 s and fails at the first check after
    // that. The expectation goes into the record before the throw, so that a replay fails at the
    // same place.
    if (!_stage.isBlocked()) {
        _blockedSince.reset();
        return;
    }
    const double now = _stage.host().time;
    if (!_blockedSince)
        _blockedSince = now;
    else if (now - *_blockedSince > BLOCK_LIMIT) {
        _record << "# Input has been blocked since " << number(*_blockedSince) << " s.\nexpect blocked false"
                << std::endl;
        throw MonkeyFailure("input has stayed blocked for " + number(now - *_blockedSince) + " s");
    }
}

void Monkey::play(long touches)
{
    // Waiting and typing add no touches, while a pinch adds two and a held item up to four, so
    // play can end a little past the count.
    for (const long end = _touches + touches; _touches < end;)
        act();
}

void Monkey::act()
{
    using Action = void (Monkey::*)();
    // The weights are relative and need not sum to 100: they come to 100.3, so a restart is picked
    // about 3 times in 1000.
    static constexpr std::pair<Action, double> ACTIONS[] = {
        {&Monkey::tapSpot, 45},      {&Monkey::tapHeldItem, 10},
        {&Monkey::tapAnywhere, 8},   {&Monkey::drag, 8},
        {&Monkey::pinch, 4},         {&Monkey::openOverlay, 4},
        {&Monkey::waitABit, 15},     {&Monkey::leaveForAWhile, 3},
        {&Monkey::typeSomething, 3}, {&Monkey::quitAndComeBack, 0.3},
    };
    static const auto weights = [] {
        std::vector<double> weights;
        for (const auto& [action, weight] : ACTIONS)
            weights.push_back(weight);
        return weights;
    }();
    std::discrete_distribution<int> pick(weights.begin(), weights.end());
    (this->*ACTIONS[pick(_random)].first)();
}

Point Monkey::target(bool live)
{
    // A point on the new game button is drawn again up to ten times, each time with a 2% chance of
    // being kept. The eleventh draw is returned whatever it hits, so the loop ends even where that
    // button covers everything.
    for (int tries = 0;; ++tries) {
        const Point location = live ? liveSpot().value_or(anywhere()) : anywhere();
        // A new game now and then, but not so often that play stays near the start.
        if (!startsNewGame(location) || tries == 10 || chance(0.02))
            return location;
    }
}

std::optional<Point> Monkey::liveSpot()
{
    std::vector<Rect> boxes;
    for (const Widget* widget : _stage.spots()) {
        const Rect box = onScreen(widget->getWorldBox());
        if (box.width >= 1 && box.height >= 1)
            boxes.push_back(box);
    }
    if (boxes.empty())
        return std::nullopt;
    // What is drawn in front is what the player sees; behind it lie bars and covered views.
    const int front = std::max(3, static_cast<int>(boxes.size()) / 3);
    // With 12 boxes, 60% of the draws take one of the first 4 and the rest take any of the 12.
    // With 2 boxes the front share would be 3, so it is cut to 2 to keep the index in range.
    const Rect& box = boxes[below(chance(0.6) ? std::min(front, static_cast<int>(boxes.size())) : boxes.size())];
    // The outer tenth on each side is left out: a box from 0 to 100 is touched between 10 and 90.
    std::uniform_real_distribution<float> across(box.x + box.width * 0.1f, box.x + box.width * 0.9f),
        up(box.y + box.height * 0.1f, box.y + box.height * 0.9f);
    return Point{across(_random), up(_random)};
}

Point Monkey::anywhere()
{
    // Braces fix the order of the two draws, x before y, which the arguments of a plain call would
    // not.
    return {std::uniform_real_distribution(0.0f, WIDTH)(_random),
            std::uniform_real_distribution(0.0f, HEIGHT)(_random)};
}

Point Monkey::near(Point point)
{
    std::normal_distribution<float> offset(0, 80);
    return {std::clamp(point.x + offset(_random), 0.0f, WIDTH), std::clamp(point.y + offset(_random), 0.0f, HEIGHT)};
}

const Widget* Monkey::spotAt(Point location) const
{
    // The first match wins, so this relies on the stage listing its spots from front to back, as
    // `liveSpot` does for its front share.
    for (const Widget* widget : _stage.spots()) {
        if (widget->getWorldBox().contains(location))
            return widget;
    }
    return nullptr;
}

bool Monkey::startsNewGame(Point location) const
{
    const Widget* spot = spotAt(location);
    return spot && spot->getName() == Constants::MenuLayer::RETRY;
}

bool Monkey::isInRoom() const
{
    // The arrow must be what a tap at its own centre reaches; an overlay above it would take that
    // tap, though the scene and view still match.
    const Node* right = _stage.find("footer/right", true);
    return _stage.scene() == "GameScene" && _stage.views() == std::vector<std::string>{"HomeLayer"} && right
        && spotAt(right->getWorldBox().center()) == right && !_stage.isBlocked();
}

void Monkey::goBackToTheRoom()
{
    // The ways out of a view, an overlay, a dialog, the tutorial and the title. The story's mark only shows where a
    // tap anywhere turns its page.
    static const std::set<std::string> EXITS = {"back", "close", "No", "touch", "fade"};
    // These taps go straight to `run`, so they do not add to the touch count. Each pass settles
    // first, since a view that is still closing may already lead to the room.
    for (int taps = 0; !isInRoom(); ++taps) {
        run("settle");
        if (isInRoom())
            return;
        const Node* exit = _stage.find(SentenceLayer::NEXT_MARK, true);
        for (const Widget* spot : _stage.spots()) {
            // An exit that something else covers is skipped, as a tap on it would land on the
            // cover. The first exit found replaces the story's mark, which serves only when there
            // is none.
            if (EXITS.contains(spot->getName()) && spotAt(spot->getWorldBox().center()) == spot) {
                exit = spot;
                break;
            }
        }
        if (taps == 100)
            throw MonkeyFailure("there is no way back to the room by touch from " + _stage.scene() + " "
                                + (_stage.views().empty() ? "" : _stage.views().back()));
        // At a player's pace: the story counts a tap that comes before its page is typed as a wish to wait.
        if (exit)
            run("tap " + point(exit->getWorldBox().center()));
        run("wait 0.5");
    }
}

void Monkey::tapAt(Point location)
{
    ++_touches;
    run("tap " + point(location));
}

void Monkey::tapSpot()
{
    tapAt(target(true));
}

void Monkey::tapHeldItem()
{
    // Each tap looks at the bar afresh, since the one before may have used an item up.
    const auto slot = [this] {
        std::vector<int> held;
        for (const int item : _stage.bar()) {
            if (item != ITEM_NONE)
                held.push_back(item);
        }
        // False means that nothing was tapped and no touch counted; the caller then falls back to
        // a live spot.
        if (held.empty() || !GameScene::current())
            return false;
        ++_touches;
        run("slot " + std::to_string(held[below(held.size())]));
        return true;
    };
    if (!slot())
        return tapSpot();
    // A second tap shows the item large, where another may be used on it.
    if (chance(0.4)) {
        slot();
        if (chance(0.5))
            waitABit();
        if (chance(0.6))
            slot();
    }
    // A held item is for using on something.
    if (chance(0.7))
        tapSpot();
}

void Monkey::tapAnywhere()
{
    tapAt(target(false));
}

void Monkey::drag()
{
    Point at = target(chance(0.7));
    ++_touches;
    run("down " + point(at));
    // One to eight moves, each drawn around the last point rather than the first, so the finger
    // wanders. The whole drag counts as one touch.
    for (int moves = 1 + below(8); moves > 0; --moves)
        run("move " + point(at = near(at)));
    run("up " + point(at));
}

void Monkey::pinch()
{
    Point at[2] = {target(true), target(false)};
    _touches += 2;
    run("down " + point(at[0]) + " 0");
    run("down " + point(at[1]) + " 1");
    for (int moves = below(6); moves > 0; --moves) {
        const int finger = below(2);
        run("move " + point(at[finger] = near(at[finger])) + " " + std::to_string(finger));
    }
    // Either finger may lift first, and `1 - first` is the other, so both are up again when the
    // pinch ends.
    const int first = below(2);
    run("up " + point(at[first]) + " " + std::to_string(first));
    if (chance(0.5))
        waitABit();
    run("up " + point(at[1 - first]) + " " + std::to_string(1 - first));
}

void Monkey::openOverlay()
{
    namespace Menu = Constants::MenuLayer;
    static constexpr const char* ENTRIES[] = {Menu::MEMO, Menu::HINT, Menu::SETTING};
    // An entry is found only while the menu shows it. Otherwise the tap goes to the item list's
    // menu button, and failing that to a live spot.
    const Node* menu = _stage.find(std::string(Menu::NAME) + "/" + ENTRIES[below(std::size(ENTRIES))], true);
    if (!menu)
        menu =
            _stage.find(std::string(Constants::ItemListLayer::ITEMLIST) + "/" + Constants::ItemListLayer::MENU, true);
    if (!menu)
        return tapSpot();
    tapAt(menu->getWorldBox().center());
}

void Monkey::leaveForAWhile()
{
    run("background");
    if (chance(0.3))
        run("wait " + number(std::uniform_real_distribution(0.0, 3.0)(_random)));
    run("foreground");
}

void Monkey::quitAndComeBack()
{
    run("restart");
}

void Monkey::waitABit()
{
    // Most waits are short, 0.67 s on average before the cap; the cap of 5 s keeps a rare long
    // draw from using up much of the blocking limit.
    run("wait " + number(std::min(std::exponential_distribution(1.5)(_random), 5.0)));
}

void Monkey::typeSomething()
{
    // Without a field to type into, the turn becomes a tap on a live spot.
    if (!Engine::Director::get().textInput().field())
        return tapSpot();
    static constexpr std::string_view LETTERS = "0123456789abcxyz ";
    std::string text;
    for (int length = 1 + below(8); length > 0; --length)
        text += LETTERS[below(LETTERS.size())];
    run("type " + text);
}
