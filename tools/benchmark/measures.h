#pragma once

#include <cstddef>

#include "playtest/frame_costs.h"

namespace bench {

using playtest::millisecondsOf;

/// How often this thread has called `operator new`.
std::size_t allocationCount();

/// The memory that the process holds now.
double residentMiB();

}  // namespace bench
