#include "engine/log.h"

#include <cstdio>

namespace engine {

void writeLogLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
