/*
 * Runs the game for scripts and for interactive play. `launch` sets up a director on the host, and
 * `step` is the basic move: it advances the host's time, ticks the director, draws if asked and
 * reports broken resources. Waiting, touching, typing and opening screens are built on `step`,
 * while `play` leaves the loop to the window. The remaining methods look up nodes, views and item
 * slots in the current scene.
 */
#include "Tools/Stage/Stage.h"

#include "Classes/Common/InputBlocks.h"
#include "Classes/Constants/Constants.h"
#include "Classes/Manager/SceneManager.h"
#include "Classes/Objects/Locks/Locks.h"
#include "Classes/Scenes/GameScene.h"
#include "Classes/Scenes/ItemListLayer.h"
#include "Engine/Input/TextInput.h"
#include "Tools/Stage/Screens/Screens.h"

#include <cxxabi.h>
#include <thread>

namespace {

// Compares a path from its last part upwards, each part with the direct parent of the one before.
// "Bar/#3" matches a node with the tag 3 whose parent is named "Bar".
bool matches(const Node* node, std::string_view path)
{
    const auto cut = path.rfind('/');
    // Without a slash `cut` is `npos`, and adding 1 wraps round to 0, so the whole path is the
    // name.
    const auto name = path.substr(cut + 1);
    // The null check ends the climb when the path has more parts than the node has ancestors.
    if (!node || (name.starts_with('#') ? name.substr(1) != std::to_string(node->getTag()) : name != node->getName()))
        return false;
    return cut == path.npos || matches(node->getParent(), path.substr(0, cut));
}

} // namespace

std::string classNameOf(const std::type_info& type)
{
    // `__cxa_demangle` returns memory from `malloc`, so it has to be released with `free` and not
    // with `delete`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name.get();
}

Stage::Stage(StageOptions options)
    : _log([this](Engine::LogLevel level, const std::string& line) {
        // Broken resources are gathered here, joined by "; ", and thrown later by
        // `checkResources`. Other lines are printed, and errors are kept in `_errors` as well.
        if (level == Engine::LogLevel::BrokenResource) {
            _brokenResources += (_brokenResources.empty() ? "" : "; ") + line;
            return;
        }
        if (level == Engine::LogLevel::Error)
            _errors.push_back(line);
        Engine::printLogLine(level, line);
    })
    , _host(std::move(options))
{
    launch();
}

Stage::~Stage() = default;

void Stage::launch()
{
    // A new process would start with these.
    Locks::resetAll();
    _host.music.clear();
    _director.emplace(_host);
    _application.didFinishLaunching();
}

void Stage::quit()
{
    // A director that is still animating is sent to the background before it is destroyed; without
    // a director there is nothing to do.
    if (_director && _director->isAnimating())
        background();
    _director.reset();
}

void Stage::restart()
{
    quit();
    launch();
}

void Stage::checkResources()
{
    // `std::exchange` empties the report while throwing it, so the same resource does not end the
    // next command too.
    if (!_brokenResources.empty())
        throw StageError(std::exchange(_brokenResources, {}));
}

void Stage::step(float seconds)
{
    // Taken before the tick, so the time spent on the frame counts towards its length and the
    // sleep covers just the remainder.
    const auto start = std::chrono::steady_clock::now();
    _host.time += seconds;
    _director->tick(seconds);
    if (_host.options.window || _host.options.draw)
        _host.window().present();
    // Only a run with a window keeps to real time; otherwise frames follow each other as fast as
    // they can be computed.
    if (_host.options.window)
        std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
    checkResources();
}

void Stage::wait(double seconds)
{
    // Rounds to whole frames: with a frame of 1/60 second, 0.5 seconds would give 30 steps. A
    // negative time, or less than half a frame, gives none.
    for (auto frames = std::llround(seconds / FRAME); frames > 0; --frames)
        step();
}

void Stage::settle(double limit)
{
    // The limit counts the host's time, not the clock on the wall. If input is already free, no
    // frame passes.
    for (const double end = _host.time + limit; isBlocked(); step()) {
        if (_host.time > end)
            throw StageError("input stays blocked");
    }
}

void Stage::play()
{
    // The window calls back with the length of each frame, so this neither sleeps nor uses `step`.
    _host.window().run(_application, [this](float seconds) {
        _host.time += seconds;
        _director->tick(seconds);
        checkResources();
    });
}

void Stage::touch(TouchPhase phase, Point location, int finger)
{
    _director->touch(phase, finger, location);
    // One frame runs after each phase, so the press and the release of a tap fall in different
    // frames.
    step();
}

void Stage::tap(Point location)
{
    touch(TouchPhase::Began, location);
    touch(TouchPhase::Ended, location);
}

void Stage::tap(const std::string& path)
{
    // Taps the centre of the box as a point on the screen instead of calling the node directly, so
    // the touch takes the same way through the director as a tap by coordinates.
    tap(node(path, true).getWorldBox().center());
}

void Stage::tapSlot(ItemType item)
{
    for (int number = 1; number <= ItemListLayer::SLOT_COUNT; ++number) {
        // A slot's tag is the id of the item in it. The first match is tapped, and without a game
        // scene no slot is found, so the call ends in the error below.
        if (const Widget* button = slot(number); button && button->getTag() == item)
            return tap(button->getWorldBox().center());
    }
    throw StageError("no slot holds the item " + std::to_string(item));
}

void Stage::type(const std::string& text)
{
    auto* field = _director->textInput().field();
    if (!field)
        throw StageError("no text box is open");
    field->insertText(text);
    // Input is finished after the text is in, and the frame that follows lets the game react to
    // it.
    _director->textInput().finish();
    step();
}

void Stage::enterRoom()
{
    // Marked before the game scene is requested, so the scene is set up with this condition
    // already complete.
    complete(OPENING_SEEN);
    _director->replaceScene(SceneManager::getInstance()->scene(SceneManager::SceneType::Game));
    wait(SceneManager::FADE_SECONDS);
}

void Stage::open(const std::string& className, int argument)
{
    const auto screen = Screens::all().find(className);
    if (screen == Screens::all().end())
        throw StageError("there is no screen \"" + className + "\"");
    // Enters the room only if no game scene is current, so views that are already open stay open.
    if (screen->second.needsGameScene && !GameScene::current())
        enterRoom();
    screen->second.show(argument);
    step();
    // Checked after one frame: the view must have come out on top under the very name it was
    // opened by, which works because the table and `views` both use `classNameOf`.
    if (screen->second.isView && (views().empty() || views().back() != className))
        throw StageError("the view \"" + className + "\" did not open");
}

Node* Stage::find(const std::string& path, bool visibleOnly) const
{
    Node* last = nullptr;
    _director->scene()->forEachNode([&](Node& node) {
        // Later matches overwrite earlier ones, so the last node visited wins when several fit.
        if (matches(&node, path) && (!visibleOnly || node.isVisibleWithAncestors()))
            last = &node;
    });
    return last;
}

Node& Stage::node(const std::string& path, bool visibleOnly) const
{
    if (Node* found = find(path, visibleOnly))
        return *found;
    throw StageError(std::string("no ") + (visibleOnly ? "visible " : "") + "node matches \"" + path + "\"");
}

std::vector<Widget*> Stage::spots(Node* root) const
{
    std::vector<Widget*> spots;
    (root ? *root : *_director->scene()).forEachNode([&](Node& node) {
        auto* widget = dynamic_cast<Widget*>(&node);
        if (widget && widget->isTouchEnabled() && widget->isRunning() && node.isVisibleWithAncestors())
            spots.push_back(widget);
    });
    // Reversing puts nodes visited later first, and the stable sort keeps that order among equals.
    // Visiting A, B, C with the orders 0, 1, 0 gives C, B, A and then B, C, A.
    std::ranges::reverse(spots);
    std::ranges::stable_sort(spots, std::greater{}, &Node::getGlobalZOrder);
    return spots;
}

std::string Stage::scene() const
{
    // `typeid` on a reference to a polymorphic object gives the class of the actual object, not
    // `Node`.
    const Node& layer = *currentSceneLayer();
    return classNameOf(typeid(layer));
}

std::vector<std::string> Stage::views() const
{
    // Listed from the bottom of the stack to the top, so `back()` is the view on top.
    std::vector<std::string> names;
    if (const auto* game = GameScene::current()) {
        for (const auto& view : game->getObjectLayers()) {
            const Node& node = *view;
            names.push_back(classNameOf(typeid(node)));
        }
    }
    return names;
}

Widget* Stage::slot(int number) const
{
    namespace Layout = Constants::ItemListLayer;
    auto* game = GameScene::current();
    // Slots are numbered from 1. Without a game scene the result is null, which callers have to
    // check.
    return game
        ? game->getItemListLayer()->child(Layout::NAME)->child(Layout::ITEMLIST)->child<Widget>(Layout::ITEM(number))
        : nullptr;
}

std::vector<int> Stage::bar() const
{
    std::vector<int> ids;
    // The list has one entry per slot in any case, with `ITEM_NONE` where there is no slot widget,
    // so positions stay comparable between calls.
    for (int number = 1; number <= ItemListLayer::SLOT_COUNT; ++number)
        ids.push_back(slot(number) ? slot(number)->getTag() : ITEM_NONE);
    return ids;
}

bool Stage::isBlocked() const
{
    // A fade counts as blocked too, so `settle` also waits for a change of scene to end.
    return _director->isFading() || isInputBlocked();
}

void Stage::shot(const std::filesystem::path& png)
{
    if (!_host.window().capture().writePng(png))
        throw StageError("cannot write " + png.string());
    // Comes after writing, so the picture is there to look at even when a broken resource ends the
    // run.
    checkResources();
}
