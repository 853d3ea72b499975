#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/seconds.h"

namespace engine {

/// The scheduled callbacks of one node, each under a key. A callback may start and cancel any of them.
class TimerList {
public:
    enum class Mode { Once, Repeating };

    /// Replaces the timer that has the same key. A repeating timer fires at most once a frame.
    void start(std::string_view key, Seconds interval, Mode mode, std::function<void()> callback);
    void cancel(std::string_view key);
    void cancelAll();
    bool has(std::string_view key) const;

    /// Opens a frame: only the timers that are here now take part in it. False when there are none.
    bool beginFrame();
    void step(Seconds elapsed);

private:
    struct Timer {
        std::string key;
        Seconds interval;
        Mode mode;
        std::function<void()> callback;
        Seconds waited{0};
        bool cancelled = false;
    };

    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t due_ = 0;
};

}  // namespace engine
