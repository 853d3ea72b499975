#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/random.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_animation.h"
#include "kit/shared_state.h"
#include "playtest/game.h"
#include "playtest/inspect.h"
#include "support/wandering.h"

namespace wedding {

/// Every node of the running scene that can be seen, a line each: its picture, place, size, turn and opacity, and a
/// character's slots that show.
inline std::vector<std::string> visibleNodes() {
    std::vector<std::string> lines;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (!playtest::canBeSeen(*node)) continue;
        const Rect box = playtest::screenBox(*node);
        std::string line = fmt::format("{} {} at {:.1f}, {:.1f}, {:.1f} by {:.1f}, turned {:.1f}, opacity {}",
                                       playtest::kindOf(*node), playtest::fileOf(*node), box.left, box.bottom,
                                       box.width(), box.height(), node->rotation(), node->opacity());
        if (const auto* character = dynamic_cast<const SkeletonAnimation*>(node))
            line += fmt::format(", wearing {}", fmt::join(character->shownSlots(), " "));
        lines.push_back(std::move(line));
    }
    return lines;
}

/// A hand that holds the tablet: it lands on a spot, drifts there as `kWandering` goes and lifts, while the other hand
/// plays. In the run that it is compared with, a frame takes the place of each of its events, so that both runs keep
/// one clock. After each, it notes what can be seen.
class Palm {
public:
    static constexpr int kFinger = 1;

    Palm(playtest::Game& game, Point spot, bool rests) : game_(game), spot_(spot), at_(spot), rests_(rests) {}

    void land() {
        rests_ ? game_.down(spot_, kFinger) : game_.frame();
        notice();
    }
    /// That many steps of its drift, a frame each.
    void drift(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            if (rests_) {
                at_ = spot_ + kWandering[drifted_++ % kWandering.size()];
                game_.move(at_, kFinger);
            } else {
                game_.frame();
            }
            notice();
        }
    }
    void lift() {
        rests_ ? game_.up(at_, kFinger) : game_.frame();
        notice();
    }

    /// What could be seen after each of its events.
    const std::vector<std::vector<std::string>>& moments() const { return moments_; }

private:
    void notice() { moments_.push_back(visibleNodes()); }

    playtest::Game& game_;
    Point spot_;
    Point at_;
    bool rests_;
    std::size_t drifted_ = 0;
    std::vector<std::vector<std::string>> moments_;
};

/// What can be seen and heard of a run: the running scene at its end, the nodes that could be seen after each of the
/// palm's events and at the end, and the sounds and changes of scene, in order.
struct Sight {
    std::string scene;
    std::vector<std::vector<std::string>> moments;
    std::vector<std::string> events;
};

/// Passes if both runs were seen and heard alike, and names the first difference otherwise.
inline testing::AssertionResult looksAlike(const Sight& beside, const Sight& alone) {
    if (beside.scene != alone.scene)
        return testing::AssertionFailure()
               << "the scene is " << beside.scene << " beside the palm, " << alone.scene << " alone";
    const auto difference = [](const std::vector<std::string>& ours, const std::vector<std::string>& theirs,
                               std::string_view what) -> std::string {
        for (std::size_t i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
            const std::string mine = i < ours.size() ? ours[i] : "nothing";
            const std::string other = i < theirs.size() ? theirs[i] : "nothing";
            if (mine != other) return fmt::format("{} {} is {} beside the palm, {} alone", what, i, mine, other);
        }
        return {};
    };
    for (std::size_t moment = 0; moment < std::min(beside.moments.size(), alone.moments.size()); ++moment) {
        const std::string what = fmt::format("at moment {}, the node that can be seen", moment);
        if (const std::string found = difference(beside.moments[moment], alone.moments[moment], what); !found.empty())
            return testing::AssertionFailure() << found;
    }
    if (const std::string found = difference(beside.events, alone.events, "the event"); !found.empty())
        return testing::AssertionFailure() << found;
    return testing::AssertionSuccess();
}

/// Plays the same moments twice from one start, the same random draws and the same shared state: first beside a palm
/// that rests on `spot`, then alone. `play` enters its scene and plays, and has the palm land, drift and lift on the
/// way. Each run ends a second later, when what it set off has shown. Returns what was seen of each, the palm's first.
template <class Play>
std::pair<Sight, Sight> playBesideAPalmAndAlone(playtest::Game& game, Point spot, Play play) {
    const SharedState start = state();
    const auto run = [&](bool rests) {
        game.engine().random = Random(1);
        state() = start;
        const std::size_t firstEvent = game.events().size();
        Palm palm(game, spot, rests);
        play(palm);
        game.wait(1s);
        Sight sight{.scene = game.sceneName(), .moments = palm.moments()};
        sight.moments.push_back(visibleNodes());
        const std::vector<playtest::Event>& events = game.events();
        for (std::size_t index = firstEvent; index < events.size(); ++index) {
            if (const playtest::Event& event = events[index]; event.kind == "effect" || event.kind == "scene")
                sight.events.push_back(fmt::format("{} {}", event.kind, event.name));
        }
        return sight;
    };
    Sight beside = run(true);
    return {std::move(beside), run(false)};
}

}  // namespace wedding
