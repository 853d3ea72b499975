#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace engine {

/// Lets the process map only `room` bytes more than it has mapped now.
inline void leaveRoom(std::size_t room) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlimit limit{.rlim_cur = pages * sysconf(_SC_PAGESIZE) + room, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
}

}  // namespace engine
