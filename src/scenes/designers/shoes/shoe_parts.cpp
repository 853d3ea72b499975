/*
 * Keeps each shoe part's design in the settings under its own key, such as "ShoesPart[2]" for part
 * 2; a part without a stored value reads as its first design.
 */
#include "scenes/designers/shoes/shoe_parts.h"

#include <fmt/core.h>

#include "engine/storage/settings.h"
#include "kit/motions.h"

namespace wedding {
namespace {

std::string keyOf(int part) {
    return fmt::format("ShoesPart[{}]", part);
}

}  // namespace

NavButton parkedPreviousButton() {
    return {.image = "LS_back.png", .position = kParked, .z = 10, .press = kSoftPress};
}

int storedDesign(int part) {
    return settings().getInt(keyOf(part), firstDesign(part));
}

void storeDesign(int part, int design) {
    settings().setInt(keyOf(part), design);
}

}  // namespace wedding
