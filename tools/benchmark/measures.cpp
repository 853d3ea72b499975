/*
 * Counts heap allocations by replacing the global allocation functions, and reads the resident
 * memory from the kernel.
 */
#include "benchmark/measures.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>

namespace {

// One count per thread, so what the workers allocate does not show in the caller's.
thread_local std::size_t allocations = 0;

}  // namespace

// The address sanitizer needs the allocation functions for itself.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace bench {

std::size_t allocationCount() {
    return allocations;
}

double residentMiB() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    // The kernel counts in pages: 25600 pages of 4096 bytes are 100 MiB.
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace bench
