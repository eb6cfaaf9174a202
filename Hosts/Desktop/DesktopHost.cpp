/*
 * Takes the language and the data folder from environment variables, and makes the window and the
 * sound output on demand. Both are empty until createView and the first audioOutput, so the
 * message box needs createView to have run.
 */
#include "Hosts/Desktop/DesktopHost.h"

#include "Engine/Storage/Files.h"

#include <SDL.h>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Engine::Language DesktopHost::language() const
{
    return Engine::languageOf(environment("LANG"));
}

std::filesystem::path DesktopHost::writableFolder() const
{
    std::filesystem::path data = environment("XDG_DATA_HOME");
    // An unset, empty or relative value is no absolute path, so each of them falls back to the
    // home folder.
    if (!data.is_absolute())
        data = std::filesystem::path(environment("HOME")) / ".local/share";
    return data / "lumbervale";
}

std::filesystem::path DesktopHost::assetFolder() const
{
    return Engine::executableFolder();
}

Engine::AudioOutput& DesktopHost::audioOutput()
{
    if (!_audio)
        _audio.emplace();
    return *_audio;
}

void DesktopHost::createView(const std::string& title, Engine::Size frame)
{
    // A second call would destroy the present window before it makes the next.
    _window.emplace(title, frame, _attributes, Engine::Window::Kind::OnScreen);
}

void DesktopHost::setKeepScreenOn(bool on)
{
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& message)
{
    _window->showMessageBox(title, message);
}
