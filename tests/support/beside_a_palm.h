#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "engine/random.h"
#include "engine/render/image.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/label.h"
#include "kit/shared_state.h"
#include "playtest/game.h"
#include "playtest/inspect.h"
#include "support/wandering.h"

// A hand that holds the tablet rests on the glass while the other hand plays, and the play beside it is compared with
// the same play alone.
namespace wedding {

/// Every node of the running scene that can be seen, a line each: its picture or text and its kind, where it stands
/// and the box that it covers on the screen, its scale, turn and opacity, a character's slots that show, and its colour
/// last.
inline std::vector<std::string> visibleNodes() {
    std::vector<std::string> lines;
    for (const Node* node : playtest::nodesUnder(*director().runningScene())) {
        if (!playtest::canBeSeen(*node)) continue;
        std::string line = playtest::fileOf(*node);
        if (const auto* label = dynamic_cast<const Label*>(node)) line = fmt::format("\"{}\"", label->text());
        if (!line.empty()) line += ' ';
        const Point place = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
        const Rect box = playtest::screenBox(*node);
        line += fmt::format(
            "{} at ({:.2f}, {:.2f}) over ({:.2f}, {:.2f}) by ({:.2f}, {:.2f}), scale ({:.2f}, {:.2f}), turned {:.1f}, "
            "opacity {}",
            playtest::kindOf(*node), place.x, place.y, box.left, box.bottom, box.width(), box.height(), node->scale().x,
            node->scale().y, node->rotation(), node->opacity());
        if (const auto* character = dynamic_cast<const SkeletonAnimation*>(node))
            line += fmt::format(", wearing {}", fmt::join(character->shownSlots(), " "));
        const Color color = node->color();
        line += fmt::format(", colour ({}, {}, {})", color.r, color.g, color.b);
        lines.push_back(std::move(line));
    }
    return lines;
}

/// A hand that holds the tablet: finger 1 lands on a spot, drifts there as `kWandering` goes and lifts, while the other
/// hand plays. In the play alone that a play beside it is compared with it is not there, and each of its events is a
/// frame instead, so that both plays keep one clock. After each event it notes what can be seen.
class Palm {
public:
    static constexpr int kFinger = 1;

    explicit Palm(playtest::Game& game, bool there = true) : game_(game), there_(there) {}

    void land(Point spot) {
        spot_ = at_ = spot;
        there_ ? game_.down(at_, kFinger) : game_.frame();
        notice();
    }
    /// That many steps of its drift, a frame each, from where it landed last. A palm that lands again drifts on from
    /// the step where it was.
    void drift(int steps = 1) {
        for (int step = 0; step < steps; ++step) {
            at_ = spot_ + kWandering[drifted_++ % kWandering.size()];
            there_ ? game_.move(at_, kFinger) : game_.frame();
            notice();
        }
    }
    void lift() {
        there_ ? game_.up(at_, kFinger) : game_.frame();
        notice();
    }

    /// What could be seen after each of its events.
    const std::vector<std::vector<std::string>>& moments() const { return moments_; }

private:
    void notice() { moments_.push_back(visibleNodes()); }

    playtest::Game& game_;
    bool there_;
    Point spot_;
    Point at_;
    std::size_t drifted_ = 0;
    std::vector<std::vector<std::string>> moments_;
};

/// How each run of a comparison ends, once its play is over.
struct Ending {
    /// How long what the play set off has to show.
    Seconds settle = 1s;
    /// Whether the last frame's pixels are compared too, for what the nodes do not tell, such as paint.
    bool pixels = false;
};

/// What can be seen and heard of a run.
struct Sight {
    /// The running scene at the end.
    std::string scene;
    /// The nodes that could be seen after each of the palm's events, and those that can be seen at the end.
    std::vector<std::vector<std::string>> moments;
    std::vector<std::string> shown;
    /// The sounds and the changes of scene, in order: "effect NAME" and "scene NAME".
    std::vector<std::string> events;
    /// The last frame, where the ending asks for it.
    std::optional<Image> screen;
};

/// Passes if both runs were seen and heard alike, and names the first difference otherwise.
inline testing::AssertionResult looksAlike(const Sight& beside, const Sight& alone) {
    const auto difference = [](const std::vector<std::string>& ours, const std::vector<std::string>& theirs,
                               std::string_view what) -> std::string {
        for (std::size_t i = 0; i < std::max(ours.size(), theirs.size()); ++i) {
            const std::string mine = i < ours.size() ? ours[i] : "nothing";
            const std::string other = i < theirs.size() ? theirs[i] : "nothing";
            if (mine != other) return fmt::format("{} {} is {} beside the palm, {} alone", what, i, mine, other);
        }
        return {};
    };
    if (beside.scene != alone.scene)
        return testing::AssertionFailure()
               << "the scene is " << beside.scene << " beside the palm, " << alone.scene << " alone";
    if (beside.moments.size() != alone.moments.size())
        return testing::AssertionFailure()
               << "the palm had " << beside.moments.size() << " events beside, " << alone.moments.size() << " alone";
    for (std::size_t moment = 0; moment < beside.moments.size(); ++moment) {
        const std::string what = fmt::format("after the palm's event {}, the node that can be seen", moment);
        if (const std::string found = difference(beside.moments[moment], alone.moments[moment], what); !found.empty())
            return testing::AssertionFailure() << found;
    }
    if (const std::string found = difference(beside.shown, alone.shown, "at the end, the node that can be seen");
        !found.empty())
        return testing::AssertionFailure() << found;
    if (const std::string found = difference(beside.events, alone.events, "the event"); !found.empty())
        return testing::AssertionFailure() << found;
    if (beside.screen.has_value() != alone.screen.has_value())
        return testing::AssertionFailure() << "only one run drew its last frame";
    if (beside.screen && alone.screen) {
        const Image& mine = *beside.screen;
        const Image& other = *alone.screen;
        if (mine.size() != other.size()) return testing::AssertionFailure() << "the last frames differ in size";
        for (int row = 0; row < mine.height(); ++row) {
            for (int column = 0; column < mine.width(); ++column) {
                const Color ours = mine.at(column, row), theirs = other.at(column, row);
                if (ours == theirs) continue;
                return testing::AssertionFailure() << fmt::format(
                           "in the last frame, the pixel at column {}, row {} is ({}, {}, {}, {}) beside the palm, "
                           "({}, {}, {}, {}) alone",
                           column, row, ours.r, ours.g, ours.b, ours.a, theirs.r, theirs.g, theirs.b, theirs.a);
            }
        }
    }
    return testing::AssertionSuccess();
}

/// Plays the same moments twice from one start, the same random draws and the same shared state: first beside a palm,
/// then alone. `play` enters its scene and plays, and has the palm land, drift and lift on the way. Each run goes on
/// as `ending` says. Returns what was seen of each, the palm's first.
template <class Play>
std::pair<Sight, Sight> playBesideAPalmAndAlone(playtest::Game& game, Play play, const Ending& ending = {}) {
    // What the launch sets off belongs to neither run.
    if (!game.isLaunched()) game.launch();
    const SharedState start = state();
    const auto run = [&](bool beside) {
        game.engine().random = Random(1);
        state() = start;
        const std::size_t firstEvent = game.events().size();
        Palm palm(game, beside);
        play(palm);
        game.wait(ending.settle);
        Sight sight{.scene = game.sceneName(), .moments = palm.moments(), .shown = visibleNodes()};
        const std::vector<playtest::Event>& events = game.events();
        for (std::size_t index = firstEvent; index < events.size(); ++index) {
            if (const playtest::Event& event = events[index]; event.kind == "effect" || event.kind == "scene")
                sight.events.push_back(fmt::format("{} {}", event.kind, event.name));
        }
        if (ending.pixels) sight.screen = game.engine().screenshot();
        return sight;
    };
    Sight beside = run(true);
    return {std::move(beside), run(false)};
}

}  // namespace wedding
