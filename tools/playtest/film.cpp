/*
 * Films the game by standing in for its frames: the constructor sets `shoot` as the camera, which
 * `Game::frame` then calls instead of `step`, and the destructor takes it away. Each call steps,
 * draws and times one frame and appends one `Shot`. A game in a window never calls the camera.
 */
#include "playtest/film.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <thread>

#include "playtest/frame_costs.h"
#include "playtest/game.h"

namespace playtest {
namespace {

std::uint64_t digestOf(const Image& picture) {
    const std::span<const Color> pixels = picture.pixels();
    // `std::hash` promises equal results only within one run of the program.
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

}  // namespace

Film::Film(Game& game, Keep keep) : game_(game), keep_(keep) {
    game_.setCamera([this] { shoot(); });
}

Film::~Film() {
    game_.setCamera(nullptr);
}

void Film::shoot() {
    const auto start = std::chrono::steady_clock::now();
    Engine& engine = game_.engine();
    Shot shot;
    shot.milliseconds = millisecondsOf([&] {
        game_.step();
        engine.draw();
        engine.renderer.finish();
    });
    shot.endMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun_).count();
    shot.picturesLeftOut = engine.renderer.picturesLeftOut();
    shot.picturesComing = engine.textures.isLoading();
    if (keep_ != Keep::Times) {
        Image picture = engine.renderer.readScreen();
        shot.digest = digestOf(picture);
        if (keep_ == Keep::Pictures) pictures_.push_back(std::move(picture));
    }
    shots_.push_back(shot);
    // The pace counts from the frame's start, read-back included: after 5 ms of work it sleeps
    // about 11.7 ms, after 20 ms not at all, and lost time is not made up.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::nanoseconds>(Game::kFrame));
}

double Film::longestMilliseconds() const {
    return shots_.empty() ? 0 : std::ranges::max(shots_, {}, &Shot::milliseconds).milliseconds;
}

void Film::save(const std::filesystem::path& folder) const {
    for (std::size_t frame = 0; frame < pictures_.size(); ++frame)
        savePicture(pictures_[frame], folder / fmt::format("{:05}.png", frame));
}

}  // namespace playtest
