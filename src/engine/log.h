#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

/// Writes one line to standard error. Safe on any thread.
void writeLogLine(std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLogLine(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLogLine("error: " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
