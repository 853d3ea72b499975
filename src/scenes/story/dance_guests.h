#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "kit/prelude.h"

// Who is at the sangeet, where they stand and what they do.
namespace wedding {

/// A drop shadow, in its skeleton's own space.
struct DropShadow {
    Point position;
    float scale;
};

/// One skeleton in one place.
struct Role {
    /// The name of its files, without ".json" and ".atlas".
    std::string_view skeleton;
    Point position;
    /// A negative x mirrors it.
    Point scale;
    int z;
    DropShadow shadow;
    /// It starts with the first. One that is listed twice is picked twice as often.
    std::vector<std::string_view> animations;
};

/// One person, who watches until called onto the floor.
struct Guest {
    Role spectator;
    Role dancer;
    /// Where the bar floats, in the dancer's own space.
    Point bar;
};

std::span<const Role> sangeetMusicians();
/// Where dancers overlap, the earlier one takes the tap.
std::span<const Guest> sangeetGuests();

/// A role on stage.
class Performer {
public:
    /// Adds the skeleton and its shadow to the layer, looping the role's first animation.
    Performer(Node* layer, const Role& role);

    SkeletonAnimation* skeleton() const { return skeleton_; }
    /// Queues one of the role's animations at random, unless something is waiting already.
    void keepPerforming() const;
    /// The same, but followed by standing, blinking and standing; and only while it can be seen.
    void keepWatching() const;

private:
    const Role* role_;
    SkeletonAnimation* skeleton_;
};

/// For developers: logs the name of each bone.
void PrintAnimation(const SkeletonAnimation* skeleton);

}  // namespace wedding
