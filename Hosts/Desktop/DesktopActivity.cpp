/*
 * Logs the activity's calls as one line of method and arguments, and opens a web link when
 * shouldOpen lets it through. The answer is false whatever the method, opened or not.
 */
#include "Hosts/Desktop/DesktopActivity.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <regex>
#include <sstream>

bool DesktopActivity::call(const std::string& method, const std::string&, const std::vector<Argument>& arguments)
{
    std::ostringstream line;
    line << "activity: " << method;
    for (const auto& argument : arguments)
        std::visit([&](const auto& value) { line << ' ' << value; }, argument);
    Engine::log("%s", line.str().c_str());

    // Null unless the first argument is there and holds a string, so a number in its place is only
    // logged.
    const auto* url = method == "jumpUrl" && !arguments.empty() ? std::get_if<std::string>(&arguments[0]) : nullptr;
    if (url && shouldOpen(*url) && SDL_OpenURL(url->c_str()) != 0)
        Engine::logError("cannot open %s: %s", url->c_str(), SDL_GetError());
    return false;
}

bool DesktopActivity::shouldOpen(const std::string& url)
{
    static const std::regex WEB_LINK(R"(https?://([^/?#:\s]+)(?:[/?#:]\S*)?)", std::regex::icase);
    static const std::regex RESERVED(R"((.*\.)?example\.?)", std::regex::icase);
    std::smatch parts;
    return std::regex_match(url, parts, WEB_LINK) && !std::regex_match(parts.str(1), RESERVED);
}
