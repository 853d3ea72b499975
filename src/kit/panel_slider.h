#pragma once

#include <string_view>
#include <vector>

#include "kit/gates.h"
#include "kit/touch_lock.h"

namespace wedding {

/// The side of the screen where something waits out of sight.
enum class Wing { Left = -1, Right = 1 };

/// Slides a scene's panels in and out with a bounce and a swish, and locks touch until the latest slide has ended.
class PanelSlider {
public:
    /// What is out of sight stands `distance` from its place.
    PanelSlider(Node* scene, TouchLock& lock, float distance, std::string_view sound)
        : lock_(lock), soundGate_(scene, "setIsEntryExit"), distance_(distance), sound_(sound) {}

    /// Where a node waits whose place is `position`.
    Point waitingPlace(Point position, Wing wing) const { return position + outwards(wing, distance_); }

    /// Brings nodes in from a wing, after a delay.
    void EntrySpriteTool(const std::vector<Node*>& nodes, Wing from, Seconds delay);
    /// Sends nodes out to a wing, after a delay.
    void ExitSpriteTool(const std::vector<Node*>& nodes, Wing to, Seconds delay);

private:
    static Point outwards(Wing wing, float distance) { return {static_cast<int>(wing) * distance, 0}; }
    /// Sounds once for all that slides together.
    void playEntryExitSFX();

    TouchLock& lock_;
    TimedFlag soundGate_;
    float distance_;
    std::string_view sound_;
};

}  // namespace wedding
