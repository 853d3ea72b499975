#include "scenes/designers/shoes/shoe_parts.h"

#include <fmt/core.h>

#include "engine/storage/settings.h"

namespace wedding {
namespace {

std::string keyOf(int part) {
    return fmt::format("ShoesPart[{}]", part);
}

}  // namespace

int storedDesign(int part) {
    return settings().getInt(keyOf(part), firstDesign(part));
}

void storeDesign(int part, int design) {
    settings().setInt(keyOf(part), design);
}

}  // namespace wedding
