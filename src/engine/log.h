#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace engine {

/// How much a line of the log matters.
enum class LogLevel { Debug, Warning, Error };

/// Leaves out the lines below `lowest`, which is at first `Warning`. Returns the level before.
LogLevel setLogLevel(LogLevel lowest);
bool isLogged(LogLevel level);
/// Writes one line to standard error. Safe on any thread.
void writeLogLine(std::string_view line);

/// Writes the line after `prefix`, if lines of `level` are logged.
template <class... Args>
void logAt(LogLevel level, std::string_view prefix, fmt::format_string<Args...> format, Args&&... args) {
    if (isLogged(level)) writeLogLine(fmt::format("{}{}", prefix, fmt::format(format, std::forward<Args>(args)...)));
}

/// What the game is doing, for whoever works on it.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Debug, "", format, std::forward<Args>(args)...);
}

/// Something that the user may want to put right, while the game goes on without it.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Warning, "warning: ", format, std::forward<Args>(args)...);
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Error, "error: ", format, std::forward<Args>(args)...);
}

}  // namespace engine
