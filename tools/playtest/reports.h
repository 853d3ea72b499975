#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "playtest/film.h"
#include "playtest/frame_costs.h"
#include "playtest/game.h"

// The game's state as the driver's answers give it.
namespace playtest {

using Json = nlohmann::ordered_json;

Json report(const Node& node);
Json report(const Event& event);
Json report(const FrameCosts& costs);
Json report(const Film& film);
/// One of the values that the scenes share. Throws `std::invalid_argument` for an unknown name.
Json reportShared(std::string_view name);

}  // namespace playtest
