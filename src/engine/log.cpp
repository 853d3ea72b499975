/*
 * Holds the lowest logged level in an atomic, so threads may read and change it at once.
 */
#include "engine/log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

std::atomic<LogLevel> lowestLogged{LogLevel::Warning};

}  // namespace

LogLevel setLogLevel(LogLevel lowest) {
    return lowestLogged.exchange(lowest);
}

bool isLogged(LogLevel level) {
    return level >= lowestLogged.load();
}

void writeLogLine(std::string_view line) {
    // The precision limits the output, since a string_view need not end in a null character.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
