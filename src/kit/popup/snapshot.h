#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "kit/screen_class.h"

namespace wedding {

/// Draws the nodes in order, each where it stands in its parent, and saves the picture as a PNG file in the writable
/// folder. The result is the picture just made even if saving fails, which is logged: never an older file's.
std::shared_ptr<Texture> takeSnapshot(std::string_view file, std::span<Node* const> nodes, Size size = kDesignSize);

/// Puts a picture in a sprite that has been waiting for it at opacity 0.
void showSnapshot(Sprite* holder, std::shared_ptr<Texture> picture);

}  // namespace wedding
