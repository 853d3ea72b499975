#pragma once

#include <chrono>
#include <cstddef>

namespace bench {

/// How long `work` takes, in milliseconds.
double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// How often this thread has called `operator new`.
std::size_t allocationCount();

/// The memory that the process holds now.
double residentMiB();

}  // namespace bench
