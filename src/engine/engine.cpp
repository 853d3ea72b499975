#include "engine/engine.h"

#include <SDL.h>
#include <malloc.h>

#include <stdexcept>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

/// Long enough for a child's repeated taps, short enough for a parent's second try.
constexpr Seconds kLinkPause = 2s;

/// Left to itself, glibc maps each picture-sized block afresh and hands it back at once. Faulting those pages in takes
/// about as long as decoding the picture.
void reuseLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
#endif
}

}  // namespace

Engine::Engine(Window& window, const EngineConfig& config)
    : window(window),
      random(config.seed),
      files(config.assetDir, config.dataDir, journal),
      settings(files),
      audio(files, journal, config.live ? openSoundDevice(files, journal) : makeSilentOutput()),
      textures(files, renderer, journal),
      director(input, journal),
      live_(config.live) {
    if (currentEngine) throw std::logic_error("only one engine can exist at a time");
    currentEngine = this;
    reuseLargeBlocks();
    renderer.setScreen(window.surfaceSize(), director.designSize());
}

Engine::~Engine() {
    director.end();
    settings.flush();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    return *currentEngine;
}

void Engine::step(Seconds elapsed) {
    clock_ += elapsed;
    if (onFrameStart) onFrameStart();
    director.step(elapsed);
    audio.step(elapsed);
}

void Engine::draw() {
    renderer.setScreen(window.surfaceSize(), director.designSize());
    renderer.beginFrame();
    director.draw(renderer);
    renderer.flush();
}

Image Engine::screenshot() {
    draw();
    return renderer.readScreen();
}

void Engine::openUrl(std::string_view url) {
    const auto last = linksOpened_.find(url);
    if (last != linksOpened_.end() && clock_ - last->second < kLinkPause - kTimeTolerance) return;
    linksOpened_.insert_or_assign(std::string(url), clock_);
    journal.note("url", url);
    if (live_ && SDL_OpenURL(std::string(url).c_str()) != 0) logError("cannot open {}: {}", url, SDL_GetError());
}

// clang-format off
Audio& audio() { return currentEngine->audio; }
Director& director() { return currentEngine->director; }
Files& files() { return currentEngine->files; }
Input& input() { return currentEngine->input; }
Journal& journal() { return currentEngine->journal; }
Random& rng() { return currentEngine->random; }
Renderer& renderer() { return currentEngine->renderer; }
Settings& settings() { return currentEngine->settings; }
TextureCache& textures() { return currentEngine->textures; }
void openUrl(std::string_view url) { currentEngine->openUrl(url); }
// clang-format on

}  // namespace engine
