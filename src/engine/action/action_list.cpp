/*
 * Keeps the running actions of one node and advances them. `beginFrame` drops stopped entries and
 * fixes how many take part, and `step` then advances just those, so an action added by a callback
 * waits for the next frame.
 */
#include "engine/action/action_list.h"

#include <algorithm>

namespace engine {

void ActionList::add(Node& target, Action action) {
    // Each entry has its own allocation, so it stays in place when a callback's `add` makes the
    // vector grow.
    entries_.push_back(std::make_unique<Entry>(std::move(action), Action::Run{target}));
}

// Stopped entries stay in the list until the next frame opens, because one of them may be in the middle of a callback.
void ActionList::stopIf(const auto& condition) {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.run.stopped || !condition(entry)) continue;
        // Set before `stop`, so that a callback which stops actions in turn skips this entry.
        entry.run.stopped = true;
        entry.action.stop();
    }
}

void ActionList::stopAll() {
    stopIf([](const Entry&) { return true; });
}

void ActionList::stopTagged(int tag) {
    stopIf([tag](const Entry& entry) { return entry.action.tag() == tag; });
}

void ActionList::stopOthers() {
    // Outside `step`, `stepping_` is null and this stops every entry.
    stopIf([this](const Entry& entry) { return &entry != stepping_; });
}

int ActionList::count() const {
    return static_cast<int>(std::ranges::count_if(entries_, [](const auto& entry) { return !entry->run.stopped; }));
}

bool ActionList::hasTagged(int tag) const {
    return std::ranges::any_of(entries_,
                               [tag](const auto& entry) { return !entry->run.stopped && entry->action.tag() == tag; });
}

bool ActionList::beginFrame() {
    std::erase_if(entries_, [](const auto& entry) { return entry->run.stopped; });
    due_ = entries_.size();
    return due_ > 0;
}

void ActionList::step(Seconds elapsed) {
    for (std::size_t i = 0; i < due_; ++i) {
        Entry& entry = *entries_[i];
        stepping_ = &entry;
        entry.time += elapsed;
        // An overshooting frame still ends exactly: at 1.1 s, a 1 s action is sought to 1 s. It is
        // marked as stopped only afterwards, since a stopped run ignores seeks.
        if (entry.time > entry.action.duration() - kTimeTolerance) {
            entry.action.finish(entry.run);
            entry.run.stopped = true;
        } else {
            entry.action.seek(entry.run, entry.time);
        }
    }
    stepping_ = nullptr;
}

}  // namespace engine
