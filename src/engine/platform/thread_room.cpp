/*
 * Compares the address space still free under the process's limit with what the stacks of the
 * coming threads will map, and throws before any of them is started.
 */
#include "engine/platform/thread_room.h"

#include <fmt/core.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#include "engine/platform/startup_error.h"

namespace engine {
namespace {

std::size_t mappedBytes() {
    std::size_t pages = 0;
    // The first number is the total mapped size in pages; if it cannot be read, `pages` stays 0.
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

/// What a thread that is started with the default attributes maps: its stack and the guard below it.
std::size_t threadBytes() {
    pthread_attr_t attributes;
    // With 0 a thread seems to need nothing, so the check passes when the defaults are unknown.
    if (pthread_getattr_default_np(&attributes) != 0) return 0;
    std::size_t stack = 0;
    std::size_t guard = 0;
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_getguardsize(&attributes, &guard);
    pthread_attr_destroy(&attributes);
    return stack + guard;
}

}  // namespace

void requireRoomForThreads(int threads) {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const std::size_t mapped = mappedBytes();
    // Both are unsigned, so a plain subtraction would wrap to a huge number once the limit is
    // exceeded.
    const std::size_t left = limit.rlim_cur > mapped ? limit.rlim_cur - mapped : 0;
    // Nine threads with stacks of 8 MiB and guards of 4 KiB need 72 MiB and 36 KiB, which the
    // message rounds down to 72.
    const std::size_t needed = static_cast<std::size_t>(threads) * threadBytes();
    if (needed <= left) return;
    throw StartupError(
        fmt::format("the game cannot start its threads (their stacks need {} MiB, and the limit on memory leaves {} "
                    "MiB); raise the limit on memory",
                    needed >> 20, left >> 20));
}

}  // namespace engine
