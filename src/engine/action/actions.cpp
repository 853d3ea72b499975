/*
 * Builds the steps that change a node. A starter reads the node when the step begins and returns a
 * function that sets the state for a share of the way, so one action can run repeatedly from
 * different starts. Plain moves are jumps without height. One-off steps such as `call` work in the
 * starter and show nothing, so an easing that runs back neither repeats nor undoes them.
 */
#include "engine/action/actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/texture_cache.h"
#include "engine/scene/progress_bar.h"
#include "engine/services.h"

namespace engine {
namespace {

/// A step whose `begin` reads the node and returns the function that shows a share of the way.
Action tween(Seconds duration, auto begin) {
    return Action::step(duration, [begin](Node& node) { return Action::Effect{.show = begin(node)}; });
}

/// The same for a step that suits only one kind of node; any other node just waits.
template <class Target>
Action tweenOn(Seconds duration, auto begin) {
    return Action::step(duration, [begin](Node& node) {
        auto* target = dynamic_cast<Target*>(&node);
        return target ? Action::Effect{.show = begin(*target)} : Action::Effect{};
    });
}

Point mix(Point from, Point to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

std::uint8_t mixChannel(int from, int to, float share) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), share);
    // An overshooting easing can leave the range of a byte, where the cast is undefined: from 200
    // to 255, a share of 1.2 gives 266, which is clamped to 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// Each jump is a parabola that peaks at `height` halfway. With 2 jumps of height 40, a share of
// 0.25 gives an arc of 0.5 and 4 * 40 * 0.5 * 0.5 = 40. At a share of 1 the arc is 0, so the node
// lands.
Point lift(float height, int jumps, float share) {
    const float arc = std::fmod(share * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * arc * (1 - arc)};
}

}  // namespace

Action moveTo(Point position, Seconds duration) {
    return jumpTo(position, 0, 0, duration);
}

Action moveBy(Point offset, Seconds duration) {
    return jumpBy(offset, 0, 0, duration);
}

Action jumpTo(Point position, float height, int jumps, Seconds duration) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position()](float share) {
            node.setPosition(mix(from, position, share) + lift(height, jumps, share));
        };
    });
}

Action jumpBy(Point offset, float height, int jumps, Seconds duration) {
    return tween(duration, [=](Node& node) {
        // Whatever else has moved the node since the last frame moves the start too; left alone, no error builds up.
        return [=, &node, from = node.position(), last = node.position()](float share) mutable {
            // If the last frame set x to 5 and something else has made it 8, the start moves by 3,
            // so an offset of 10 from 0 ends at 13.
            from += node.position() - last;
            last = from + offset * share + lift(height, jumps, share);
            node.setPosition(last);
        };
    });
}

Action scaleTo(float scale, Seconds duration) {
    return scaleTo({scale, scale}, duration);
}

Action scaleTo(Point scale, Seconds duration) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.scale()](float share) { node.setScale(mix(from, scale, share)); };
    });
}

Action rotateTo(float degrees, Seconds duration) {
    return tween(duration, [=](Node& node) {
        // Shifts the start by whole turns to within 180 degrees of the target. From 350 to 10, the
        // remainder of -340 is 20, so the node turns from -10 to 10.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.0f);
        return [=, &node](float share) { node.setRotation(std::lerp(from, degrees, share)); };
    });
}

Action rotateBy(float degrees, Seconds duration) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.rotation(), last = node.rotation()](float share) mutable {
            // Takes in outside changes as `jumpBy` does, so turns that run side by side add up.
            from += node.rotation() - last;
            last = from + degrees * share;
            node.setRotation(last);
        };
    });
}

Action fadeTo(int opacity, Seconds duration) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.opacity()](float share) { node.setOpacity(mixChannel(from, opacity, share)); };
    });
}

// Starts from the present opacity, so a node that is to appear from nothing must be at 0
// beforehand.
Action fadeIn(Seconds duration) {
    return fadeTo(255, duration);
}

Action fadeOut(Seconds duration) {
    return fadeTo(0, duration);
}

Action tintTo(Color color, Seconds duration) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.color()](float share) {
            node.setColor({mixChannel(from.r, color.r, share), mixChannel(from.g, color.g, share),
                           mixChannel(from.b, color.b, share)});
        };
    });
}

Action progressTo(float percent, Seconds duration) {
    return tweenOn<ProgressBar>(duration, [=](ProgressBar& bar) {
        return [=, &bar, from = bar.percent()](float share) { bar.setPercent(std::lerp(from, percent, share)); };
    });
}

Action progressFromTo(float from, float to, Seconds duration) {
    return tweenOn<ProgressBar>(duration, [=](ProgressBar& bar) {
        return [=, &bar](float share) { bar.setPercent(std::lerp(from, to, share)); };
    });
}

Action playFrames(std::vector<std::string> files, Seconds perFrame) {
    // Without pictures, the upper bound of the clamp below would be -1, which is under its lower
    // bound.
    if (files.empty()) return wait(0s);
    const auto count = static_cast<float>(files.size());
    return tweenOn<Sprite>(perFrame * count, [=, files = std::move(files)](Sprite& sprite) {
        // The pictures are loaded when the step starts, not when the action is built, and the
        // returned function holds them.
        std::vector<std::shared_ptr<Texture>> frames;
        frames.reserve(files.size());
        for (const std::string& file : files) frames.push_back(textures().load(file));
        return [=, &sprite, frames = std::move(frames), shown = -1](float share) mutable {
            // The small addition keeps rounding from showing the previous picture. With 4
            // pictures, a share of 0.5 gives 2.0001 and so index 2, and a share of 1 is held at
            // index 3.
            const auto frame = static_cast<int>(std::clamp(share * count + 1e-4f, 0.0f, count - 1));
            // Sets the texture only when the picture changes; the initial -1 makes the first call
            // set one.
            if (std::exchange(shown, frame) != frame) sprite.setTexture(frames[frame]);
        };
    });
}

Action wait(Seconds duration) {
    return Action::step(duration, {});
}

Action call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

// Having no duration, it runs in the same frame in which the step before it ends. If the callback
// stops the action, the steps after it do not run.
Action callWithNode(std::function<void(Node&)> callback) {
    return Action::step(0s, [callback = std::move(callback)](Node& node) {
        callback(node);
        return Action::Effect{};
    });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action place(Point position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.leaveDuringAction(); });
}

Action repeat(Action body, std::uint64_t times) {
    return Action::repeated(std::move(body), times);
}

// The duration is infinite, so a step that follows in a sequence is never reached.
Action forever(Action body) {
    return repeat(std::move(body), Action::kForever);
}

}  // namespace engine
