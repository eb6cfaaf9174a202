#pragma once

#include "Engine/Core/Host.h"
#include "Engine/Rendering/Renderer.h"

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// A window with a renderer: it shows the director's frames and feeds it the mouse, the fingers and the keyboard.
class Window {
public:
    enum class Kind {
        /// Resizable, and no larger than the display.
        OnScreen,
        /// Exactly the size asked for; needs no display.
        Offscreen,
    };

    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no OpenGL ES 2.
    Window(const std::string& title, Size size, const SurfaceAttributes& attributes, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Plays in real time until the window is closed or the process is told to end; the game is then in the background.
    /// `advance` runs one frame of the given length.
    void run(Application& application, const std::function<void(float)>& advance);

    /// Draws the director's present frame, unless it would equal the last one. Tells whether it drew.
    bool present();
    /// The next `present` draws, even if its frame equals the last.
    void expose() { _exposed = true; }
    /// The present frame, drawn afresh.
    Image capture();
    const Renderer& renderer() const { return *_renderer; }

    void showMessageBox(const std::string& title, const std::string& message);
    void startTextInput(const Rect& field);
    void stopTextInput();

private:
    Viewport windowViewport() const;
    Viewport pixelViewport() const;
    /// Reads pictures whole, or halved where the window shows one pixel a point or fewer.
    void choosePictures(const Viewport& viewport);
    /// False when the event asks to quit.
    bool handle(const SDL_Event& event, Application& application);
    void handlePointer(const SDL_Event& event);
    void setInBackground(bool inBackground, Application& application);
    void release();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::optional<Renderer> _renderer;
    DrawList _frame;
    DrawList _lastFrame;
    bool _exposed = true;
    bool _inBackground = false;
    bool _offscreen = false;
};

} // namespace Engine
