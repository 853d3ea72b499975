#pragma once

#include <pthread.h>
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

/// What a thread that is started with the default attributes has for its stack.
inline std::size_t threadStackSize() {
    pthread_attr_t attributes;
    pthread_getattr_default_np(&attributes);
    std::size_t size = 0;
    pthread_attr_getstacksize(&attributes, &size);
    pthread_attr_destroy(&attributes);
    return size;
}

}  // namespace engine
