#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/color.h"
#include "engine/geometry.h"

// The vocabulary of actions. A "to" reads where it starts when its step starts and ends exactly on its target; "by"
// steps that run side by side add up.
namespace engine {

Action moveTo(Point position, Seconds duration);
Action moveBy(Point offset, Seconds duration);
/// Moves along `jumps` arcs of that height.
Action jumpTo(Point position, float height, int jumps, Seconds duration);
Action jumpBy(Point offset, float height, int jumps, Seconds duration);
Action scaleTo(float scale, Seconds duration);
Action scaleTo(Point scale, Seconds duration);
/// Turns the shorter way round.
Action rotateTo(float degrees, Seconds duration);
Action rotateBy(float degrees, Seconds duration);
Action fadeTo(int opacity, Seconds duration);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
Action tintTo(Color color, Seconds duration);
/// For progress bars, in percent.
Action progressTo(float percent, Seconds duration);
/// Either end may lie beyond what a bar can show; it then stays full or empty for that part of the time.
Action progressFromTo(float from, float to, Seconds duration);
/// For sprites: shows the pictures in turn and keeps the last.
Action playFrames(std::vector<std::string> files, Seconds perFrame);

Action wait(Seconds duration);
Action call(std::function<void()> callback);
/// A callback step that is given the node that runs it.
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action place(Point position);
/// Takes the node out of its parent. The rest of the sequence still runs.
Action removeSelf();

inline Action sequence(std::vector<Action> steps) {
    return Action::inSequence(std::move(steps));
}

namespace detail {
std::vector<Action> listOf(std::same_as<Action> auto&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}
}  // namespace detail

/// One after the other.
Action sequence(std::same_as<Action> auto... steps) {
    return Action::inSequence(detail::listOf(steps...));
}

/// Side by side, until the longest has ended.
Action spawn(std::same_as<Action> auto... parts) {
    return Action::atOnce(detail::listOf(parts...));
}

Action repeat(Action body, std::uint64_t times);
Action forever(Action body);

/// Progress is time to the power of `rate`.
Action easeIn(Action body, float rate);
Action easeSineOut(Action body);
Action easeBackOut(Action body);
Action easeBackInOut(Action body);
Action easeBounceOut(Action body);
Action easeBounceInOut(Action body);
Action easeElasticOut(Action body, float period);

}  // namespace engine
