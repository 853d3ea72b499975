#pragma once

#include <string_view>

// Short ways to the services of the running `Engine`, for nodes and game code. The services themselves never use them:
// they are handed what they need.
namespace engine {

class Audio;
class Director;
class Files;
class Input;
class Journal;
class Random;
class Renderer;
class Settings;
class SkeletonShelf;
class TextureCache;

Audio& audio();
Director& director();
Files& files();
Input& input();
Journal& journal();
Random& rng();
Renderer& renderer();
Settings& settings();
SkeletonShelf& skeletonShelf();
TextureCache& textures();

/// Shows a web address in the user's browser; the same one opens at most once in 2 s.
void openUrl(std::string_view url);

}  // namespace engine
