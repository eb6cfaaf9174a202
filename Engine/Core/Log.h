#pragma once

#include <functional>
#include <string>

namespace Engine {

enum class LogLevel {
    /// Shown only with LUMBERVALE_LOG=1.
    Diagnostic,
    Error,
    /// A file or a layout node that a screen needs is missing or malformed. The game plays on with a stand-in.
    BrokenResource,
};

[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
void reportResourceError(const std::string& file, const std::string& reason);
/// Logs that an expectation of the game's did not hold, and goes on.
void reportAssertion(const std::string& message);

/// Takes over every line for as long as it lives; without one, lines go to standard error.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, const std::string&)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback _previous;
};

/// What happens to a line that no listener takes.
void printLogLine(LogLevel level, const std::string& line);

} // namespace Engine
