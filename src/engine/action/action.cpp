/*
 * Performs a tree of actions by seeking it to a time. Containers turn that time into their parts'
 * own times, down to the steps, which show their share of the way; `finish` seeks to the end and
 * then stops. Time may also run backwards or past the end, because an easing decides what its body
 * gets. Once a callback has stopped the run, further seeks do nothing.
 */
#include "engine/action/action.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr Seconds kEndless{std::numeric_limits<double>::infinity()};

bool hasReached(Seconds time, Seconds mark) {
    return time > mark - kTimeTolerance;
}

}  // namespace

Action::Action(Kind kind, Seconds duration, std::vector<Action> parts)
    : kind_(kind), duration_(duration), parts_(std::move(parts)) {}

Action Action::step(Seconds duration, Starter start) {
    Action action(Kind::Step, std::max(duration, Seconds{0}));
    action.start_ = std::move(start);
    return action;
}

Action Action::inSequence(std::vector<Action> parts) {
    // `seekSequence` reads the part at the cursor without a check, so a sequence needs at least
    // one.
    if (parts.empty()) return step(0s, {});
    Seconds total{0};
    for (const Action& part : parts) total += part.duration_;
    return {Kind::Sequence, total, std::move(parts)};
}

Action Action::atOnce(std::vector<Action> parts) {
    Seconds longest{0};
    for (const Action& part : parts) longest = std::max(longest, part.duration_);
    return {Kind::Spawn, longest, std::move(parts)};
}

Action Action::repeated(Action body, std::uint64_t times) {
    if (times == 0) return step(0s, {});
    Action action(Kind::Repeat, times >= kForever ? kEndless : body.duration_ * static_cast<double>(times));
    action.parts_.push_back(std::move(body));
    action.times_ = times;
    return action;
}

Action Action::eased(Action body, Easing easing) {
    // No share of an infinite duration can be taken, so an endless body stays uneased.
    if (body.duration_ == kEndless) return body;
    Action action(Kind::Eased, body.duration_);
    action.parts_.push_back(std::move(body));
    action.easing_ = std::move(easing);
    return action;
}

Action Action::tagged(int tag) && {
    tag_ = tag;
    return std::move(*this);
}

// Gives exactly 1 close to the end, and for a step without duration, which avoids dividing by
// zero. Well past the end it exceeds 1: 2.2 s of 2 s gives 1.1.
float Action::shareAt(Seconds time) const {
    const bool atEnd = duration_ == 0s || std::chrono::abs(time - duration_) < kTimeTolerance;
    return atEnd ? 1 : static_cast<float>(time / duration_);
}

void Action::seek(Run& run, Seconds time) {
    if (run.stopped) return;
    atEnd_ = false;
    switch (kind_) {
        case Kind::Step: return seekStep(run, time);
        case Kind::Sequence: return seekSequence(run, time);
        case Kind::Spawn: return seekSpawn(run, time);
        case Kind::Repeat: return seekRepeat(run, time);
        case Kind::Eased: return seekEased(run, time);
    }
}

// A step starts only once, however often an easing carries the time back across it.
void Action::seekStep(Run& run, Seconds time) {
    if (phase_ == Phase::Waiting) {
        if (start_) effect_ = start_(run.target);
        phase_ = Phase::Running;
        // If the starter itself stopped the run, `stop` passed over this step because it was still
        // waiting, so it is ended here.
        if (run.stopped) return stop();
    }
    if (effect_.show) effect_.show(shareAt(time));
}

void Action::seekSequence(Run& run, Seconds time) {
    // Going back, each part that is left is first put at its start. With parts of 1 s and 2 s,
    // going from 1.5 s to 0.4 s seeks the second to 0 and the first to 0.4 s.
    while (cursor_ > 0 && !hasReached(time, cursorTime_)) {
        parts_[cursor_].seek(run, 0s);
        cursorTime_ -= parts_[--cursor_].duration_;
    }
    // Passed parts are finished in order, so even one shorter than a frame starts and ends. The
    // last is left to `finish`.
    while (cursor_ + 1 < parts_.size() && hasReached(time, cursorTime_ + parts_[cursor_].duration_)) {
        parts_[cursor_].finish(run);
        cursorTime_ += parts_[cursor_++].duration_;
    }
    parts_[cursor_].seek(run, time - cursorTime_);
}

void Action::seekSpawn(Run& run, Seconds time) {
    for (Action& part : parts_) {
        // The longest parts get the time as it is, even past the end. A shorter one is finished
        // once, and `atEnd_` then spares it until time runs back into it.
        if (part.duration_ == duration_ || !hasReached(time, part.duration_)) {
            part.seek(run, time);
        } else if (!part.atEnd_) {
            part.finish(run);
        }
    }
}

void Action::seekRepeat(Run& run, Seconds time) {
    Action& body = parts_.front();
    const bool endless = times_ >= kForever;
    while ((endless || cursor_ + 1 < times_) && hasReached(time, cursorTime_ + body.duration_) && !run.stopped) {
        body.finish(run);
        // Lets the starter read the node anew in each pass. With 3 passes of 0.5 s, a time of 1.2
        // s completes two and seeks the third to 0.2 s.
        body.rewind();
        ++cursor_;
        cursorTime_ += body.duration_;
        if (endless && body.duration_ < kTimeTolerance) return;  // one pass a frame, or it would never end
    }
    // A pass may count as over slightly early, which would make this time negative.
    body.seek(run, std::max(time - cursorTime_, Seconds{0}));
}

void Action::seekEased(Run& run, Seconds time) {
    const float share = shareAt(time);
    // The end does not depend on the easing's value at 1. Before it, a value of 1.1 seeks a body
    // of 2 s to 2.2 s.
    parts_.front().seek(run, share >= 1 ? duration_ : duration_ * easing_(std::max(share, 0.0f)));
}

void Action::finish(Run& run) {
    seek(run, duration_);
    stop();
    // Set last, because `seek` clears it.
    atEnd_ = true;
}

void Action::stop() {
    for (Action& part : parts_) part.stop();
    if (phase_ != Phase::Running) return;
    // Changed before the callback, so that a nested `stop` cannot call it again.
    phase_ = Phase::Over;
    if (effect_.stop) effect_.stop();
}

void Action::rewind() {
    for (Action& part : parts_) part.rewind();
    phase_ = Phase::Waiting;
    atEnd_ = false;
    cursor_ = 0;
    cursorTime_ = 0s;
}

}  // namespace engine
