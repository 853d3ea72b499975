#include "benchmark/scene_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "app/scene_catalog.h"
#include "app/scene_switch.h"
#include "benchmark/cases.h"
#include "benchmark/measures.h"
#include "benchmark/yardstick.h"
#include "engine/worker_pool.h"
#include "playtest/game.h"

namespace bench {
namespace {

using namespace engine;

/// Long enough for a scene's pieces to come in.
constexpr Seconds kSettlingTime = 2s;
constexpr int kFrames = 30;

/// Long enough for the workers to finish what the launch gives them.
constexpr auto kWorkersSettling = std::chrono::milliseconds(500);
/// A change that takes longer is not going to end.
constexpr Seconds kLongestChange = 5s;

struct SceneCosts {
    double buildMilliseconds = 0;
    double changeMilliseconds = 0;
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

std::optional<Transition> transitionInto(const wedding::SceneEntry& scene) {
    return scene.id == 0 ? roundFade(1s) : wedding::transitionInto(wedding::SceneId{scene.id});
}

/// The longest frame from the one that builds the scene and begins the change to the one after which the change is
/// over and every picture has been uploaded. Frames come at most 60 times a second, as in the window.
double measureChange(const wedding::SceneEntry& scene, PixelSize surface) {
    playtest::Game game({.assetDir = WEDDING_ASSET_DIR, .surface = surface, .waitForPictures = false});
    Engine& engine = game.engine();
    game.launch();
    // A game that has run for a while has drawn pictures and covers already, which the graphics driver compiles once.
    engine.textures.finishLoading();
    engine.draw();
    engine.director.replaceScene(makeNode<Scene>(), transitionInto(scene));
    while (engine.director.isInTransition() || engine.textures.isLoading()) {
        game.step();
        engine.draw();
    }
    // Nor is a change its first moment: the workers have read ahead what the launch gave them.
    std::this_thread::sleep_for(kWorkersSettling);

    const auto isSettled = [&] { return !engine.director.isInTransition() && !engine.textures.isLoading(); };
    const auto frame = [&](const auto& work) { return pacedFrame(game, work); };
    double longest = frame([&] { engine.director.replaceScene(scene.create(), transitionInto(scene)); });
    for (Seconds time = playtest::Game::kFrame; !isSettled() && time < kLongestChange; time += playtest::Game::kFrame) {
        longest = std::max(longest, frame([] {}));
    }
    return longest;
}

SceneCosts measure(std::string_view scene, PixelSize surface) {
    // Each row is a game of its own, which would otherwise find the heap as full as the games before it left it.
    handBackFreeMemory();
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
    constexpr auto kHeading = "{:<28}{:>7}{:>8}{:>8}{:>7}{:>8}{:>9}{:>7}{:>10}{:>10}{:>7}{:>10}\n";
    constexpr auto kRow = "{:<28}{:>7.0f}{:>8.1f}{:>8.3f}{:>7.2f}{:>8.2f}{:>9.2f}{:>7}{:>10.1f}{:>10.0f}{:>7}{:>10}\n";
    fmt::print(kHeading, "Scene", "build", "change", "update", "frame", "yard-", "at 1280", "draw", "textures",
               "resident", "nodes", "texture");
    fmt::print(kHeading, "", "ms", "ms", "ms", "ms", "sticks", "ms", "calls", "MiB", "MiB", "left", "B left");
    for (const wedding::SceneEntry& scene : wedding::sceneCatalog()) {
        if (scene.name.find(part) == std::string_view::npos) continue;
        const double yardstick = measureYardstick();  // anew, since the machine's load changes over a long table
        SceneCosts costs = measure(scene.name, kSurface);
        costs.changeMilliseconds = measureChange(scene, kSurface);
        const SceneCosts inWindow = measure(scene.name, kWindowSurface);
        fmt::print(kRow, scene.name, costs.buildMilliseconds, costs.changeMilliseconds, costs.best.update,
                   costs.best.whole, costs.best.whole / yardstick, inWindow.best.whole, costs.drawCalls,
                   costs.textureMiB, costs.residentMiB, costs.nodesLeft, costs.textureBytesLeft);
        std::fflush(stdout);
    }
}

}  // namespace bench
