#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Game;

/// Carries out one command of those in README.md and returns its answer, a line of JSON. A bad one changes nothing.
std::string answer(Game& game, std::string_view line);

}  // namespace playtest
