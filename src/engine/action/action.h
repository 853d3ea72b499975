#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/seconds.h"

namespace engine {

class Node;

/// Maps the share of time that has passed to the share of the way; it may overshoot and run backwards.
using Easing = std::function<float(float)>;

inline constexpr int kNoTag = -1;

/// Something that a node does over time. Actions are values: build them with the functions of `actions.h`, copy them
/// freely and hand them to `Node::run`.
class Action {
public:
    /// What a step does once it has started. Either part may be empty.
    struct Effect {
        /// Shows the step at a share of its way, exactly 1 at the end.
        std::function<void(float)> show;
        /// Called once, when the step ends or is stopped.
        std::function<void()> stop;
    };
    /// Called when a step starts, which is when it reads the node's state.
    using Starter = std::function<Effect(Node&)>;

    static Action step(Seconds duration, Starter start);
    static Action inSequence(std::vector<Action> parts);
    static Action atOnce(std::vector<Action> parts);
    static Action repeated(Action body, std::uint64_t times);
    static Action eased(Action body, Easing easing);

    /// Counts from here on mean for ever.
    static constexpr std::uint64_t kForever = std::uint64_t{1} << 31;

    /// The same action, to be found again by `tag` while a node runs it.
    Action tagged(int tag) &&;
    int tag() const { return tag_; }
    Seconds duration() const { return duration_; }

private:
    friend class ActionList;

    enum class Kind { Step, Sequence, Spawn, Repeat, Eased };
    enum class Phase { Waiting, Running, Over };

    /// One performance of a whole action. A callback may stop it from within.
    struct Run {
        Node& target;
        bool stopped = false;
    };

    Action(Kind kind, Seconds duration, std::vector<Action> parts = {});

    void seek(Run& run, Seconds time);
    void seekStep(Run& run, Seconds time);
    void seekSequence(Run& run, Seconds time);
    void seekSpawn(Run& run, Seconds time);
    void seekRepeat(Run& run, Seconds time);
    void seekEased(Run& run, Seconds time);
    void finish(Run& run);
    void stop();
    void rewind();
    float shareAt(Seconds time) const;

    Kind kind_;
    Seconds duration_;
    int tag_ = kNoTag;
    std::vector<Action> parts_;
    Starter start_;
    Easing easing_;
    std::uint64_t times_ = 0;

    Phase phase_ = Phase::Waiting;
    Effect effect_;
    bool atEnd_ = false;
    /// The present part of a sequence or pass of a repeat, and the time at which it began.
    std::uint64_t cursor_ = 0;
    Seconds cursorTime_{0};
};

}  // namespace engine
