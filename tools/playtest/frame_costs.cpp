/*
 * Times the step and the drawing of each frame apart and sums up each series by its spread. It
 * calls `step` itself, so neither a camera nor a window's loop takes part.
 */
#include "playtest/frame_costs.h"

#include <algorithm>
#include <vector>

#include "playtest/game.h"

namespace playtest {
namespace {

Spread spreadOf(std::vector<double> times) {
    std::ranges::sort(times);
    // Needs at least one time. Of 100 sorted ones it takes indices 50, 98 and 99.
    return {times[times.size() / 2], times[(times.size() * 99 - 1) / 100], times.back()};
}

}  // namespace

FrameCosts measureFrames(Game& game, int frames) {
    Engine& engine = game.engine();
    std::vector<double> updates;
    std::vector<double> draws;
    int drawCalls = 0;
    for (int frame = 0; frame < frames; ++frame) {
        updates.push_back(millisecondsOf([&] { game.step(); }));
        draws.push_back(millisecondsOf([&] {
            engine.draw();
            engine.renderer.finish();
        }));
        drawCalls = std::max(drawCalls, engine.renderer.drawCalls());
    }
    return {spreadOf(updates), spreadOf(draws), drawCalls};
}

}  // namespace playtest
