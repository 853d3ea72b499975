/*
 * Keeps a play as a list of steps, where each step lists how the visible nodes stand, and tells
 * two such plays apart. note() adds one step per call, finish() adds the last screen and the
 * sounds, and difference() then walks both records in parallel. It compares nodes before sounds
 * and sounds before pixels, so the answer names a picture and a step where it can.
 */
#include "toddler/footprints.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <glm/common.hpp>

#include "engine/scene/director.h"
#include "engine/services.h"
#include "playtest/inspect.h"

namespace toddler {
namespace {

/// Finer than any step that a finger makes, coarser than the rounding of a transform.
Point rounded(Point point) {
    // Keeps hundredths: 12.341 and 12.339 both become 12.34.
    return glm::round(point * 100.0f) / 100.0f;
}

}  // namespace

void Footprints::note() {
    std::vector<Trace>& traces = steps_.emplace_back();
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (!playtest::canBeSeen(*node)) continue;
        // A position counts from the parent, so a node carried along by its parent would seem to
        // stand still without this.
        const Point place = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
        traces.push_back({playtest::fileOf(*node), rounded(place), rounded(node->scale()),
                          std::round(node->rotation() * 100) / 100, node->opacity()});
    }
}

void Footprints::finish(Image screen, std::vector<std::string> sounds) {
    screen_ = std::move(screen);
    sounds_ = std::move(sounds);
}

std::optional<std::string> Footprints::difference(const Footprints& other) const {
    for (std::size_t step = 0; step < std::min(steps_.size(), other.steps_.size()); ++step) {
        const auto& mine = steps_[step];
        const auto& theirs = other.steps_[step];
        const auto [at, otherAt] = std::ranges::mismatch(mine, theirs);
        // Both ends reached means equal steps. If one list merely ends sooner, the picture comes
        // from the longer one.
        if (at == mine.end() && otherAt == theirs.end()) continue;
        const std::string file = at != mine.end() ? at->file : otherAt->file;
        return fmt::format("{} stands otherwise at step {}", file.empty() ? "a node without a picture" : file, step);
    }
    if (steps_.size() != other.steps_.size()) return "the plays took different steps";
    if (sounds_ != other.sounds_)
        return fmt::format("other sounds began: {} against {}", fmt::join(sounds_, ", "),
                           fmt::join(other.sounds_, ", "));
    if (screen_ && other.screen_ && !std::ranges::equal(screen_->pixels(), other.screen_->pixels()))
        return "the screen shows other pixels at the end";
    return std::nullopt;
}

}  // namespace toddler
