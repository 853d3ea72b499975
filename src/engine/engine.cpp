#include "engine/engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <array>
#include <stdexcept>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

/// Long enough for a child's repeated taps, short enough for a parent's second try.
constexpr Seconds kLinkPause = 2s;

/// Uploading what the workers have decoded takes at most about this much of a frame.
constexpr Seconds kUploadBudget = 4ms;
/// Reading the files of pictures for later, and measuring them, takes at most about this much of a frame.
constexpr Seconds kReadAheadBudget = 1ms;

/// Left to itself, glibc maps each picture-sized block afresh and hands it back at once. Faulting those pages in takes
/// about as long as decoding the picture. Nor should each worker keep a heap of its own, which only it reuses: the
/// workers share one, and the main thread, which must not wait for them, keeps its own. The first thread that needs
/// another heap fixes how many there may be, so this runs as the program loads.
bool reuseLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
    mallopt(M_ARENA_MAX, 2);
#endif
    return true;
}

[[maybe_unused]] const bool reusesLargeBlocks = reuseLargeBlocks();

/// The decoders set themselves up on first use, which is not safe on several workers at once. They also share SDL's
/// pixel formats, which SDL makes on first use under a lock of its own; made here, before any worker reads them, they
/// are plainly there for the thread sanitizer too.
void prepareDecoders() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    [[maybe_unused]] static const std::array kept{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                                  SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
}

}  // namespace

Engine::Engine(Window& window, const EngineConfig& config)
    : window(window),
      random(config.seed),
      files(config.assetDir, config.dataDir, journal),
      settings(files),
      audio(files, journal, config.live ? openSoundDevice(files, journal, workers) : makeSilentOutput()),
      textures(files, renderer, journal, workers),
      skeletons(files, workers),
      director(input, journal),
      live_(config.live),
      waitsForPictures_(config.waitForPictures) {
    if (currentEngine) throw std::logic_error("only one engine can exist at a time");
    currentEngine = this;
    prepareDecoders();
    setWaitsForPictures(waitsForPictures_);
    director.isReadyToShow = [this] {
        if (waitsForPictures_) textures.finishLoading();
        return !textures.isLoading();
    };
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
    // The frame that builds a scene has spent its time, and the driver makes the next drawing pay again for what is
    // uploaded: its pictures go up in the frames after it, which then show them at once.
    if (!director.takeAnnouncedChange()) textures.uploadFinished(kUploadBudget);
    // Once the scene shows, and after its own pictures.
    if (!director.isInTransition() && !textures.isLoading()) textures.stepReadAhead(kReadAheadBudget);
    if (waitsForPictures_) textures.finishLoading();
    // Pixels that are decoded but not uploaded are still in use.
    workers.stepWhileQuiet(textures.isLoading());
}

void Engine::draw() {
    if (waitsForPictures_) textures.finishLoading();
    renderer.setScreen(window.surfaceSize(), director.designSize());
    renderer.beginFrame();
    director.draw(renderer);
    renderer.flush();
    // Only once the first frame shows, which they would slow down.
    skeletons.startReading();
}

Image Engine::screenshot() {
    draw();
    return renderer.readScreen();
}

void Engine::setWaitsForPictures(bool waits) {
    waitsForPictures_ = waits;
    renderer.setWaitsForPictures(waits);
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
SkeletonShelf& skeletonShelf() { return currentEngine->skeletons; }
TextureCache& textures() { return currentEngine->textures; }
void openUrl(std::string_view url) { currentEngine->openUrl(url); }
// clang-format on

}  // namespace engine
