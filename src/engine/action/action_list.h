#pragma once

#include <memory>
#include <vector>

#include "engine/action/action.h"

namespace engine {

/// The actions that one node runs. Their callbacks may add to the list and stop any part of it.
class ActionList {
public:
    ActionList() = default;
    ~ActionList() { stopAll(); }

    void add(Node& target, Action action);
    void stopAll();
    void stopTagged(int tag);
    /// Stops all but the action whose callback is running now.
    void stopOthers();
    int count() const;
    bool hasTagged(int tag) const;

    /// Opens a frame: only the actions that are here now take part in it. False when there are none.
    bool beginFrame();
    void step(Seconds elapsed);

private:
    struct Entry {
        Action action;
        Action::Run run;
        Seconds time{0};
    };

    void stopIf(const auto& condition);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::size_t due_ = 0;
    const Entry* stepping_ = nullptr;
};

}  // namespace engine
