/*
 * Drives the engine and the app one frame at a time. Input and scene changes are followed by a
 * call of `frame`, which hands over to the camera, to `step` or, in a window, to the real loop.
 * Time is the sum of the steps taken and the real time that the loop reports, and journal entries
 * are stamped with it as they come in. Starting a level or scene checks the argument first, then
 * launches if need be and enters the scene.
 */
#include "playtest/game.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>
#include <utility>

#include "app/scene_catalog.h"
#include "app/scene_switch.h"
#include "kit/shared_state.h"

namespace playtest {

void savePicture(const Image& picture, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    if (file) file << picture.encodePng();
    // Closing writes out what is still buffered, so a full disk shows up in the check below.
    file.close();
    if (!file) throw std::invalid_argument(fmt::format("cannot write {}", path.string()));
}

// Members are initialised in the order of their declaration, so `temporaryData_` already exists
// when the engine's options fill it, and it is destroyed after the engine.
Game::Game(const GameOptions& options)
    : window_({.title = "Playtest",
               .size = options.surface,
               .mode = options.live ? WindowOptions::Mode::Windowed : WindowOptions::Mode::Headless,
               .attributes = wedding::GameApp::contextAttributes()}),
      engine_(window_, {.assetDir = options.assetDir,
                        .dataDir = options.dataDir ? *options.dataDir : temporaryData_.emplace().path().string(),
                        .seed = options.seed,
                        .live = options.live,
                        .waitForPictures = options.waitForPictures && !options.live}) {
    engine_.journal.setObserver([this](const Journal::Entry& entry) { events_.push_back({entry, time()}); });
    if (options.live) loop_.emplace(engine_, app_);
}

void Game::launch() {
    if (launched_) throw std::invalid_argument("the game has been launched already");
    launchIfNeeded();
}

void Game::launchIfNeeded() {
    if (!std::exchange(launched_, true)) app_.onLaunch();
}

void Game::startLevel(int level) {
    const std::vector<int> ids = wedding::levelList();
    // Levels count from 1: level 1 is `ids[0]`. The range is tested before the index is used.
    const wedding::SceneEntry* entry =
        level >= 1 && level <= std::ssize(ids) ? wedding::findScene(ids[level - 1]) : nullptr;
    if (!entry) throw std::invalid_argument(fmt::format("there is no level {}", level));
    launchIfNeeded();
    // Set before the scene is created, so that its construction finds the new level.
    wedding::state().RunningLevel = level;
    enter(entry->create());
}

void Game::startScene(std::string_view className) {
    const wedding::SceneEntry* entry = wedding::findScene(className);
    if (!entry) throw std::invalid_argument(fmt::format("there is no scene {}", className));
    launchIfNeeded();
    enter(entry->create());
}

void Game::enter(std::shared_ptr<Scene> scene) {
    engine_.director.replaceScene(std::move(scene));
    engine_.input.setEnabled(true);
    frame();
}

void Game::frame() {
    if (camera_ && !loop_) return camera_();
    if (!loop_) return step();
    realTime_ += loop_->runFrame();
}

void Game::step() {
    ++steps_;
    engine_.step(kFrame);
}

Seconds Game::time() const {
    return realTime_ + Seconds{static_cast<double>(steps_) / 60};  // a sum of frames would drift off round numbers
}

void Game::wait(Seconds duration) {
    // Half a frame less, so that rounding cannot add one: 1 s from 0 ends at about 0.992 s, which
    // 59 steps (0.983 s) do not reach and 60 do. A wait of 0 runs no frame.
    const Seconds end = time() + duration - kFrame / 2;
    while (time() < end && !(isLive() && isOver())) frame();
}

void Game::down(Point point, int finger) {
    engine_.input.touchDown(finger, point);
    frame();
}

void Game::move(Point point, int finger) {
    engine_.input.touchMove(finger, point);
    frame();
}

void Game::up(Point point, int finger) {
    engine_.input.touchUp(finger, point);
    frame();
}

void Game::back() {
    engine_.input.keyReleased(Key::Back);
    frame();
}

void Game::background() {
    engine_.input.liftAllFingers();
    app_.onBackground();
    frame();
}

void Game::foreground() {
    app_.onForeground();
    frame();
}

std::string Game::sceneName() const {
    const Director& director = engine_.director;
    if (director.isInTransition()) return "transition";
    return director.runningScene() ? director.runningScene()->name() : "";
}

std::vector<Event> Game::takeEvents() {
    return std::exchange(events_, {});
}

void Game::saveScreenshot(const std::string& path) {
    savePicture(engine_.screenshot(), path);
}

bool Game::isOver() const {
    return loop_ ? loop_->isOver() : engine_.director.hasEnded();
}

}  // namespace playtest
