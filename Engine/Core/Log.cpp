/*
 * Turns log calls into finished lines and hands each to one current callback, which prints to
 * standard error until a listener replaces it. A listener keeps the callback it displaced and puts
 * it back when it ends, so nested listeners must end in reverse order of their making.
 */
#include "Engine/Core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

LogListener::Callback& receiver()
{
    static LogListener::Callback callback = printLogLine;
    return callback;
}

void send(LogLevel level, const char* format, std::va_list arguments)
{
    char* line = nullptr;
    // On failure the line is dropped, since the buffer then holds nothing to pass on or free.
    if (vasprintf(&line, format, arguments) < 0)
        return;
    receiver()(level, line);
    std::free(line);
}

} // namespace

void printLogLine(LogLevel level, const std::string& line)
{
    // Read once, at the first line printed; later changes to the environment have no effect.
    static const char* const setting = std::getenv("LUMBERVALE_LOG");
    if (level != LogLevel::Diagnostic)
        std::fprintf(stderr, "error: %s\n", line.c_str());
    else if (setting && std::string_view(setting) == "1")
        std::fprintf(stderr, "%s\n", line.c_str());
}

void log(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    send(LogLevel::Diagnostic, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    send(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void reportResourceError(const std::string& file, const std::string& reason)
{
    // Skips the formatting step, so a percent sign in a file name stays as it is.
    receiver()(LogLevel::BrokenResource, file + ": " + reason);
}

void reportAssertion(const std::string& message)
{
    log("Assert failed: %s", message.c_str());
}

LogListener::LogListener(Callback callback)
    : _previous(std::exchange(receiver(), std::move(callback)))
{
}

LogListener::~LogListener()
{
    receiver() = std::move(_previous);
}

} // namespace Engine
