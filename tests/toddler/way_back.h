#pragma once

#include <string_view>
#include <vector>

#include "playtest/game.h"

namespace toddler {

/// Where the buttons are that leave the running scene, seen or not.
std::vector<engine::Rect> waysOut();
/// Whether the picture is that of a button on the way to the level screen.
bool isNeededToGetBack(std::string_view file);
/// Whether the picture is that of a button that leads out, on or back, or closes something.
bool isButtonPicture(std::string_view file);

/// Taps only buttons that can be seen, as a parent would, until the level screen runs. False if a minute is not enough.
bool getBackToLevelScreen(playtest::Game& game);

}  // namespace toddler
