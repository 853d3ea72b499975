#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// What can be read off a node without knowing its type.
namespace playtest {

using namespace engine;

/// The node and all below it in drawing order, hidden ones too.
std::vector<Node*> nodesUnder(Node& root);

/// The engine's type that it is or derives from: "layer", "sprite", "label" and so on.
std::string_view kindOf(const Node& node);
/// The name of its class if that is one of the game's own, or else empty.
std::string classOf(const Node& node);
/// The image now shown, the particle file or the skeleton's JSON file; empty if it has none.
std::string fileOf(const Node& node);
/// False when it or an ancestor is hidden.
bool isShown(const Node& node);
/// False when it is hidden, transparent, shrunk to nothing or off the screen.
bool canBeSeen(const Node& node);
/// Its hit box in screen points.
Rect screenBox(const Node& node);

}  // namespace playtest
