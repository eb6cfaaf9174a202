/*
 * Opens an SDL window with an OpenGL ES 2 context and connects it to the Director. run() repeats
 * one cycle: advance the game, present a frame if something animates, sleep out the rest of the
 * interval, then handle the waiting events as touches, typing or window changes. Input is
 * converted with windowViewport(), in window units, and drawing uses pixelViewport(), in pixels;
 * the two differ on a high-density display. _exposed makes the next present() draw even an
 * unchanged frame.
 */
#include "Engine/Window/Window.h"

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/TextInput.h"
#include "Engine/Input/TouchListener.h"
#include "Engine/Rendering/TextureCache.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <thread>

namespace Engine {
namespace {

/// After a longer stall the game goes on where it was, instead of skipping what the player has not seen.
constexpr float LONGEST_FRAME = 0.1f;
constexpr int MOUSE_FINGER = -1;

void startVideo(Window::Kind kind)
{
    // A driver named in the environment is kept on screen and skips the display check, but an
    // offscreen window overrides it.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER");
    if (kind == Window::Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!driverChosen) {
        const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
        if (!x11 && !wayland)
            throw std::runtime_error("there is no display to open a window on");
        // Only the kind of display that there is: the other kind's library would complain on standard error.
        if (x11 != wayland)
            SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    }
    // Fingers have events of their own; mouse events made from them would report each touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // On screen, SDL turns an interrupt signal into SDL_QUIT, so that run() ends in the usual way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::Offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
    // SDL falls back on a driver that shows nothing.
    if (kind == Window::Kind::OnScreen && !driverChosen && SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the display cannot be opened");
    }
    // SDL may switch text input on together with the video, but it is wanted only while a field is
    // edited.
    SDL_StopTextInput();
    // The GL driver then stays loaded for the life of the process, video and all: it leaks a little each time it is
    // unloaded, and the next window, a restart's, would only load it again.
    SDL_GL_LoadLibrary(nullptr);
}

Size fitOnDisplay(Size size)
{
    constexpr float TITLE_BAR = 48;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return size;
    // One factor keeps the shape and never enlarges. For 960 by 1440 on a usable 1920 by 1056,
    // 1008 remain below the title bar, so the scale is 0.7 and the window 672 by 1008.
    const float scale = std::min({1.0f, display.w / size.width, (display.h - TITLE_BAR) / size.height});
    return {size.width * scale, size.height * scale};
}

void handleTyping(const SDL_Event& event)
{
    auto& input = Director::get().textInput();
    auto* field = input.field();
    if (!field)
        return;
    // The event is a union, so the key may be read only from a key event.
    const auto key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
    if (event.type == SDL_TEXTINPUT)
        field->insertText(event.text.text);
    else if (event.type == SDL_TEXTEDITING)
        field->setComposition(event.edit.text);
    else if (key == SDLK_BACKSPACE)
        field->deleteBackward();
    else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        field->insertText("\n");
    else if (key == SDLK_ESCAPE)
        input.finish();
}

} // namespace

Window::Window(const std::string& title, Size size, const SurfaceAttributes& attributes, Kind kind)
{
    startVideo(kind);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both, and after the video has started.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Kind::OnScreen) {
        size = fitOnDisplay(size);
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        // The text is copied first, since release() calls SDL again and may change it. The
        // destructor does not run for a constructor that throws, hence the release by hand.
        const std::string reason = SDL_GetError();
        release();
        throw std::runtime_error("cannot open a window with OpenGL ES 2: " + reason);
    }
    // The comparison gives 1 on screen, where a swap waits for the display, and 0 offscreen, where
    // it does not.
    SDL_GL_SetSwapInterval(kind == Kind::OnScreen);
    _offscreen = kind == Kind::Offscreen;
    _renderer.emplace();
}

Window::~Window()
{
    release();
}

void Window::release()
{
    // The reverse of the order of creation: the renderer goes while its context still exists, and
    // the context before its window.
    _renderer.reset();
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
}

void Window::run(Application& application, const std::function<void(float)>& advance)
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    auto last = Clock::now();
    for (bool running = true; running;) {
        const auto now = Clock::now();
        // The exchange yields the previous start and stores the new one in the same step. After a
        // stall of 2 seconds the game still advances by only 0.1.
        advance(std::min(Seconds(now - std::exchange(last, now)).count(), LONGEST_FRAME));
        if (Director::get().isAnimating())
            present();
        // The time already used comes off the sleep: with 5 of 16 milliseconds spent, 11 remain. A
        // frame that ran over gives a negative time, which does not sleep at all.
        std::this_thread::sleep_for(Seconds(Director::get().frameInterval()) - (Clock::now() - now));
        // While minimised, the loop also waits for an event, at most 250 milliseconds. The null
        // pointer leaves that event in the queue for the poll below.
        if (_inBackground)
            SDL_WaitEventTimeout(nullptr, 250);
        for (SDL_Event event; running && SDL_PollEvent(&event);)
            running = handle(event, application);
    }
    // Quitting counts as going to the background, so the application hears didEnterBackground()
    // before run() returns, unless it is there already.
    setInBackground(true, application);
}

bool Window::handle(const SDL_Event& event, Application& application)
{
    if (event.type == SDL_WINDOWEVENT) {
        _exposed = true;
        const auto change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_RESTORED
            || change == SDL_WINDOWEVENT_MAXIMIZED)
            setInBackground(change == SDL_WINDOWEVENT_MINIMIZED, application);
    }
    handlePointer(event);
    handleTyping(event);
    return event.type != SDL_QUIT;
}

void Window::handlePointer(const SDL_Event& event)
{
    const Viewport viewport = windowViewport();
    // Only the start of a touch is held to the game's area. A drag that runs onto a margin still
    // sends its moves and its end, without which a press would never finish.
    const auto send = [&](TouchPhase phase, int finger, float x, float y) {
        const Point location = viewport.toDesign({x, y});
        // The black margins are not part of the game.
        if (phase != TouchPhase::Began || Rect{0, 0, viewport.design.width, viewport.design.height}.contains(location))
            Director::get().touch(phase, finger, location);
    };
    const auto sendFinger = [&](TouchPhase phase) {
        // SDL gives a finger's place as a share of the window, the mouse's in window units: 0.5
        // across a window of 800 becomes 400.
        send(phase, static_cast<int>(event.tfinger.fingerId), event.tfinger.x * viewport.surface.width,
             event.tfinger.y * viewport.surface.height);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            send(event.button.state ? TouchPhase::Began : TouchPhase::Ended, MOUSE_FINGER, event.button.x,
                 event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            send(TouchPhase::Moved, MOUSE_FINGER, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        return sendFinger(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return sendFinger(TouchPhase::Moved);
    case SDL_FINGERUP:
        return sendFinger(TouchPhase::Ended);
    }
}

void Window::setInBackground(bool inBackground, Application& application)
{
    // Repeated events stop here, such as a maximise while in the foreground, so the application
    // hears each change once.
    if (std::exchange(_inBackground, inBackground) == inBackground)
        return;
    log(inBackground ? "going to the background" : "coming to the foreground");
    inBackground ? application.didEnterBackground() : application.willEnterForeground();
    Director::get().host().audioOutput().setMusicPaused(inBackground);
}

bool Window::present()
{
    choosePictures(pixelViewport());
    Director::get().draw(_frame);
    // The exchange stands first, so that the flag is cleared even when the frames differ.
    if (!std::exchange(_exposed, false) && _frame == _lastFrame)
        return false;
    std::swap(_frame, _lastFrame);
    _frame.clear();
    _renderer->draw(_lastFrame, pixelViewport());
    SDL_GL_SwapWindow(_window);
    // No display paces an offscreen window, and a driver that draws in the background then queues frames without end.
    if (_offscreen)
        glFinish();
    return true;
}

Image Window::capture()
{
    choosePictures(pixelViewport());
    Director::get().draw(_frame);
    _renderer->draw(_frame, pixelViewport());
    // The renderer has drawn without a swap, so the next present() must draw again even if nothing
    // moved.
    _exposed = true;
    return _renderer->readPixels(pixelViewport());
}

void Window::choosePictures(const Viewport& viewport)
{
    // Pictures hold two pixels a point. Shown at one or fewer, half of them on each side are lost to the filter
    // anyway, and the halved copies, filtered once as they were baked, cost a quarter of the memory.
    auto& textures = Director::get().textures();
    if (const bool halved = viewport.scale() <= 1; halved != textures.halved()) {
        textures.setHalved(halved);
        // Pictures that the renderer already holds have the former resolution, so they are dropped
        // when the choice changes.
        _renderer->dropPicturesFromFiles();
    }
}

Viewport Window::windowViewport() const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {{static_cast<float>(width), static_cast<float>(height)}, windowSize()};
}

Viewport Window::pixelViewport() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {{static_cast<float>(width), static_cast<float>(height)}, windowSize()};
}

void Window::showMessageBox(const std::string& title, const std::string& message)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), _window);
}

void Window::startTextInput(const Rect& field)
{
    const Viewport viewport = windowViewport();
    // The upper left corner: y points up in the design, so the field's upper edge is at y +
    // height.
    const Point corner = viewport.toSurface({field.x, field.y + field.height});
    SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y),
                   static_cast<int>(field.width * viewport.scale()), static_cast<int>(field.height * viewport.scale())};
    // Tells the input method where the field is, so that its list of candidates can open beside
    // it.
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Window::stopTextInput()
{
    SDL_StopTextInput();
}

} // namespace Engine
