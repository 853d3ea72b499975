/*
 * Sets up an engine without a visible window on temporary folders, steps it at a fixed rate and
 * gathers what its journal notes. Tests fill the asset folder through the helpers here, run
 * frames, then look at pixels or at the gathered entries.
 */
#include "support/stage.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>

namespace engine {

std::filesystem::path builtAssetDir() {
    return WEDDING_ASSET_DIR;
}

Color colorOnScreen(Engine& engine, Point point) {
    const Image shot = engine.screenshot();
    const Point pixel = point * engine.renderer.pixelDensity();
    // Points count up from the bottom and image rows down from the top: in a picture 768 high,
    // pixel y 0 is row 767 and y 767 is row 0. A y of 768 would fall outside.
    return shot.at(static_cast<int>(pixel.x), shot.height() - 1 - static_cast<int>(pixel.y));
}

Stage::Stage(PixelSize surface, bool waitForPictures)
    : window_({.size = surface, .mode = WindowOptions::Mode::Headless}),
      engine_(window_, {.assetDir = assets_.path(),
                        .dataDir = data_.path(),
                        .seed = 1,
                        .live = false,
                        .waitForPictures = waitForPictures}) {
    engine_.director.replaceScene(makeNode<Scene>());
    // Set after the empty scene is in place, so `entries_` starts without what was noted during
    // the setup.
    engine_.journal.setObserver([this](const Journal::Entry& entry) { entries_.push_back(entry); });
}

void Stage::pass(Seconds time) {
    // Rounding keeps a product just under a whole number from losing a frame: 0.5 s runs 30
    // frames. Less than half a frame runs none.
    for (long frames = std::lround(time.count() * 60); frames > 0; --frames) engine_.step(1s / 60.0);
}

void Stage::addAsset(std::string_view name, std::string_view bytes) const {
    // The stream is a temporary, so the file is written out and closed by the end of this
    // statement.
    std::ofstream(assets_.path() / name, std::ios::binary) << bytes;
}

void Stage::borrowAsset(std::string_view name) const {
    std::filesystem::copy_file(builtAssetDir() / name, assets_.path() / name,
                               std::filesystem::copy_options::overwrite_existing);
}

std::vector<std::string> Stage::noted(std::string_view kind) const {
    std::vector<std::string> names;
    for (const Journal::Entry& entry : entries_) {
        if (entry.kind == kind) names.push_back(entry.name);
    }
    return names;
}

void PrintTo(Color color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.left, rect.bottom, rect.right, rect.top);
}

}  // namespace engine
