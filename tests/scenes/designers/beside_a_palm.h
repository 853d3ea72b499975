#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/scene/director.h"
#include "playtest/game.h"
#include "playtest/inspect.h"
#include "support/wandering.h"

// A play beside a hand that rests on the glass, as one that holds the tablet does, against the same play alone.
namespace wedding {

/// The hand that rests: a finger that lands, drifts as `kWandering` says and lifts. In the play alone each of its
/// events is a frame, so that both plays keep one clock.
class RestingPalm {
public:
    RestingPalm(playtest::Game& game, bool present) : game_(game), present_(present) {}

    void land(Point spot) {
        spot_ = at_ = spot;
        drifts_ = 0;
        present_ ? game_.down(at_, kFinger) : game_.frame();
    }
    /// One step of its drift, from where it landed.
    void drift() {
        at_ = spot_ + kWandering.at(drifts_++ % kWandering.size());
        present_ ? game_.move(at_, kFinger) : game_.frame();
    }
    void lift() { present_ ? game_.up(at_, kFinger) : game_.frame(); }

private:
    static constexpr int kFinger = 1;

    playtest::Game& game_;
    bool present_;
    Point spot_;
    Point at_;
    std::size_t drifts_ = 0;
};

/// What a play leaves behind.
struct Outcome {
    /// Every scene that came, and the running one.
    std::vector<std::string> scenes;
    /// Every node that can be seen: its picture or text, place, scale, turn, opacity and colour.
    std::vector<std::string> shown;
    std::vector<std::string> sounds;
    Image screen;
};

namespace beside_a_palm {

inline std::vector<std::string> shownNodes() {
    std::vector<std::string> shown;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (!playtest::canBeSeen(*node)) continue;
        const Point place = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
        const std::string what = playtest::fileOf(*node);
        const Color color = node->color();
        shown.push_back(
            fmt::format("{} at ({:.2f}, {:.2f}) scale ({:.2f}, {:.2f}) turn {:.1f} opacity {} colour "
                        "({}, {}, {})",
                        what.empty() ? std::string(playtest::kindOf(*node)) : what, place.x, place.y, node->scale().x,
                        node->scale().y, node->rotation(), node->opacity(), color.r, color.g, color.b));
    }
    return shown;
}

/// What came after the play's first frame, in which the first play may also launch the game.
inline Outcome outcomeSince(playtest::Game& game, Seconds start) {
    Outcome outcome;
    for (const playtest::Event& event : game.events()) {
        if (event.time <= start + playtest::Game::kFrame * 1.5) continue;
        if (event.kind == "scene") outcome.scenes.push_back(event.name);
        if (event.kind == "effect") outcome.sounds.push_back(event.name);
    }
    outcome.scenes.push_back(game.sceneName());
    outcome.shown = shownNodes();
    outcome.screen = game.engine().screenshot();
    return outcome;
}

/// The first entry in which the lists differ, or nothing if they do not.
inline std::string firstDifference(const std::vector<std::string>& beside, const std::vector<std::string>& alone) {
    const auto [mine, theirs] = std::ranges::mismatch(beside, alone);
    if (mine == beside.end() && theirs == alone.end()) return {};
    return fmt::format("beside a palm: {}; alone: {}", mine == beside.end() ? "nothing more" : *mine,
                       theirs == alone.end() ? "nothing more" : *theirs);
}

}  // namespace beside_a_palm

/// Plays twice from the same seed, each time from its own start: beside a resting palm, and alone. Both are left two
/// seconds to settle. Expects both to end alike, in scenes, nodes, sounds and pixels, and returns what the play alone
/// left, so that the test can see that the play did what it is for.
inline Outcome expectAlikeBesideAPalm(playtest::Game& game, const std::function<void(RestingPalm&)>& play) {
    const auto played = [&](bool beside) {
        game.engine().random = Random(7);
        const Seconds start = game.time();
        RestingPalm palm(game, beside);
        play(palm);
        game.wait(2s);
        return beside_a_palm::outcomeSince(game, start);
    };
    const Outcome beside = played(true);
    const Outcome alone = played(false);
    using beside_a_palm::firstDifference;
    EXPECT_EQ(firstDifference(beside.scenes, alone.scenes), "") << "the scenes";
    EXPECT_EQ(firstDifference(beside.shown, alone.shown), "") << "what shows";
    EXPECT_EQ(firstDifference(beside.sounds, alone.sounds), "") << "the sounds";
    EXPECT_TRUE(std::ranges::equal(beside.screen.pixels(), alone.screen.pixels())) << "the pixels at the end";
    return alone;
}

}  // namespace wedding
