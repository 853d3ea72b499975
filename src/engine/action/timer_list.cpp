/*
 * Runs callbacks after an interval by adding up the time each step brings. Cancelling only marks a
 * timer; the next beginFrame erases it and fixes how many timers step visits. Callbacks can
 * therefore start or cancel timers mid-loop without shifting the others.
 */
#include "engine/action/timer_list.h"

#include <algorithm>

namespace engine {

void TimerList::start(std::string_view key, Seconds interval, Mode mode, std::function<void()> callback) {
    cancel(key);
    timers_.push_back(std::make_unique<Timer>(std::string(key), interval, mode, std::move(callback)));
}

void TimerList::cancel(std::string_view key) {
    for (const auto& timer : timers_) timer->cancelled |= timer->key == key;
}

void TimerList::cancelAll() {
    for (const auto& timer : timers_) timer->cancelled = true;
}

bool TimerList::has(std::string_view key) const {
    return std::ranges::any_of(timers_, [key](const auto& timer) { return !timer->cancelled && timer->key == key; });
}

bool TimerList::beginFrame() {
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
    due_ = timers_.size();
    return due_ > 0;
}

void TimerList::step(Seconds elapsed) {
    for (std::size_t i = 0; i < due_; ++i) {
        Timer& timer = *timers_[i];
        timer.waited += elapsed;
        if (timer.cancelled || timer.waited < timer.interval - kTimeTolerance) continue;
        // Carries at most one interval over: with an interval of 1 s, 3.5 s waited leaves 1 s, not
        // 2.5 s.
        timer.waited = std::min(timer.waited - timer.interval, timer.interval);
        // Set before the callback, so that a cancel made inside it is not overwritten.
        timer.cancelled = timer.mode == Mode::Once;
        timer.callback();
    }
}

}  // namespace engine
