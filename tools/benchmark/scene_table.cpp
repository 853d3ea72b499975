#include "benchmark/scene_table.h"

#include <fmt/core.h>

#include <cstdio>

#include "app/scene_catalog.h"
#include "benchmark/cases.h"
#include "benchmark/measures.h"
#include "benchmark/yardstick.h"
#include "playtest/game.h"

namespace bench {
namespace {

using namespace engine;

/// Long enough for a scene's pieces to come in.
constexpr Seconds kSettlingTime = 2s;
constexpr int kFrames = 30;

struct SceneCosts {
    double buildMilliseconds = 0;
    FrameTimes best;
    int drawCalls = 0;
    double textureMiB = 0;
    double residentMiB = 0;
    int nodesLeft = 0;
    std::ptrdiff_t textureBytesLeft = 0;
};

void enterEmptyScene(playtest::Game& game) {
    game.engine().director.replaceScene(makeNode<Scene>());
    game.step();
}

SceneCosts measure(std::string_view scene, PixelSize surface) {
    playtest::Game game({.assetDir = WEDDING_ASSET_DIR, .surface = surface});
    const Renderer& renderer = game.engine().renderer;
    game.launch();
    enterEmptyScene(game);
    const int nodesBefore = Node::liveCount();
    const std::ptrdiff_t bytesBefore = static_cast<std::ptrdiff_t>(renderer.textureBytes());

    SceneCosts costs;
    costs.buildMilliseconds = millisecondsOf([&] { game.startScene(scene); });
    game.wait(kSettlingTime);
    for (int frame = 0; frame < kFrames; ++frame) costs.best.keepBest(timeFrame(game.engine()));
    costs.drawCalls = renderer.drawCalls();
    costs.textureMiB = static_cast<double>(renderer.textureBytes()) / (1 << 20);
    costs.residentMiB = residentMiB();

    enterEmptyScene(game);
    costs.nodesLeft = Node::liveCount() - nodesBefore;
    costs.textureBytesLeft = static_cast<std::ptrdiff_t>(renderer.textureBytes()) - bytesBefore;
    return costs;
}

}  // namespace

void printSceneTable(std::string_view part) {
    constexpr auto kHeading = "{:<28}{:>7}{:>8}{:>7}{:>8}{:>9}{:>7}{:>10}{:>10}{:>7}{:>10}\n";
    constexpr auto kRow = "{:<28}{:>7.0f}{:>8.3f}{:>7.2f}{:>8.2f}{:>9.2f}{:>7}{:>10.1f}{:>10.0f}{:>7}{:>10}\n";
    fmt::print(kHeading, "Scene", "build", "update", "frame", "yard-", "at 1280", "draw", "textures", "resident",
               "nodes", "texture");
    fmt::print(kHeading, "", "ms", "ms", "ms", "sticks", "ms", "calls", "MiB", "MiB", "left", "B left");
    for (const wedding::SceneEntry& scene : wedding::sceneCatalog()) {
        if (scene.name.find(part) == std::string_view::npos) continue;
        const double yardstick = measureYardstick();  // anew, since the machine's load changes over a long table
        const SceneCosts costs = measure(scene.name, kSurface);
        const SceneCosts inWindow = measure(scene.name, kWindowSurface);
        fmt::print(kRow, scene.name, costs.buildMilliseconds, costs.best.update, costs.best.whole,
                   costs.best.whole / yardstick, inWindow.best.whole, costs.drawCalls, costs.textureMiB,
                   costs.residentMiB, costs.nodesLeft, costs.textureBytesLeft);
        std::fflush(stdout);
    }
}

}  // namespace bench
