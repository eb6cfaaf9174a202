#pragma once

#include "Classes/Common/EngineTypes.h"
#include "Classes/Constants/Ids.h"
#include "Classes/Platform/AppDelegate.h"
#include "Tools/Stage/StageHost.h"

/// A command that cannot be carried out, or a resource that a screen needs and lacks.
struct StageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The real game on a fixed clock, with no display or sound card. Scripts and tests drive it. One at a time.
class Stage {
public:
    static constexpr float FRAME = 1.0f / 60;

    /// Launches the game, as for a player.
    explicit Stage(StageOptions options = {});
    ~Stage();

    // Time

    void step(float seconds = FRAME);
    void wait(double seconds);
    /// Runs frames until input is free; fails if that takes longer than the limit.
    void settle(double limit = 15);

    // Touch. Each event is followed by a frame.

    void touch(TouchPhase phase, Point location, int finger = 0);
    void tap(Point location);
    /// At the centre of the visible node of that path that is drawn last.
    void tap(const std::string& path);
    void tapSlot(ItemType item);
    /// Types into the open text box and ends the editing.
    void type(const std::string& text);

    // The process

    void background() { _application.didEnterBackground(); }
    void foreground() { _application.willEnterForeground(); }
    /// Ends the game as closing its window does. Its folder may then be looked at or changed.
    void quit();
    /// Starts the game anew on the same folder, after quitting it if it runs.
    void restart();

    /// Shows the view, overlay or scene of that class name. One that belongs in the game scene brings that up first,
    /// past the opening story.
    void open(const std::string& className, int argument = 0);
    /// Makes the game scene current at once, past the opening story and with its bars shown.
    void enterRoom();

    // Looking

    /// A path is the end of a node's chain of names, such as "footer/back"; "#2" is the child with tag 2.
    /// Of several matches this is the one drawn last, or null.
    Node* find(const std::string& path, bool visibleOnly = false) const;
    /// The same, but it must exist.
    Node& node(const std::string& path, bool visibleOnly = false) const;
    /// The widgets that take touches now, in the scene or under `root`, in the order in which a touch is offered to
    /// them: front-most first.
    std::vector<Widget*> spots(Node* root = nullptr) const;
    std::string scene() const;
    /// Class names, bottom first.
    std::vector<std::string> views() const;
    /// Six ids, 0 for an empty slot.
    std::vector<int> bar() const;
    /// An input block is up, or a scene fade runs.
    bool isBlocked() const;
    void shot(const std::filesystem::path& png);

    StageHost& host() { return _host; }
    /// Everything logged as an error so far, broken resources aside.
    const std::vector<std::string>& errors() const { return _errors; }
    /// Throws if a resource has been reported broken since the last check. Every frame checks.
    void checkResources();
    /// Hands the window over to the mouse until it is closed.
    void play();

private:
    void launch();
    Widget* slot(int number) const;

    std::vector<std::string> _errors;
    std::string _brokenResources;
    Engine::LogListener _log;
    StageHost _host;
    AppDelegate _application;
    std::optional<Director> _director;
};

/// The name of an object's class, as written in the code.
std::string classNameOf(const std::type_info& type);
