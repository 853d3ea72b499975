#pragma once

#include <utility>

#include "playtest/game.h"

namespace playtest {

/// Goes to the splash, and returns how many nodes and how many bytes of textures exist then.
inline std::pair<int, std::size_t> holdingsOnTheSplash(Game& game) {
    game.startScene("SplashScreen");
    game.frame();
    return {Node::liveCount(), game.engine().renderer.textureBytes()};
}

}  // namespace playtest
