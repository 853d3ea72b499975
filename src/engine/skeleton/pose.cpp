/*
 * Holds the moving state of one skeleton and works out where its bones and pictures lie. apply
 * writes keyed values into the bones' local placements and into the slots, and placeBones then
 * turns the placements into transforms to the skeleton's space. pageToSkeleton and bounds read
 * those transforms, so they lag behind until placeBones has run.
 */
#include "engine/skeleton/pose.h"

namespace engine {
namespace {

/// Gives each timeline's value to the property that `propertyOf` finds for its target.
void play(const auto& timelines, float time, const auto& propertyOf) {
    for (const auto& timeline : timelines) {
        // A timeline without a value for this time leaves the property alone. propertyOf has to
        // return a reference, or the value would go into a copy.
        if (const auto value = timeline.at(time)) propertyOf(timeline.target) = *value;
    }
}

Rect united(const Rect& a, const Rect& b) {
    // An empty box must not count, or it would stretch the result to its own position.
    if (a.isEmpty() || b.isEmpty()) return b.isEmpty() ? a : b;
    return Rect::enclosing({a.origin(), {a.right, a.top}, b.origin(), {b.right, b.top}});
}

}  // namespace

Pose::Pose(const SkeletonData& data) : slots_(data.slots.begin(), data.slots.end()) {
    for (const BoneData& bone : data.bones) bones_.push_back({&bone, bone.setup});
    placeBones();
}

void Pose::apply(const Animation& animation, Seconds time) {
    const auto now = static_cast<float>(time.count());
    play(
        animation.rotations, now, [this](int bone) -> auto& { return bones_[bone].local.rotation; });
    play(
        animation.positions, now, [this](int bone) -> auto& { return bones_[bone].local.position; });
    play(
        animation.scales, now, [this](int bone) -> auto& { return bones_[bone].local.scale; });
    play(
        animation.attachments, now, [this](int slot) -> auto& { return slots_[slot].attachment_; });
    play(
        animation.colors, now, [this](int slot) -> auto& { return slots_[slot].color_; });
}

void Pose::placeBones() {
    for (Bone& bone : bones_) {
        const int parent = bone.data->parent;
        // One pass is enough because a parent stands before its children, so its toSkeleton is
        // already up to date.
        bone.toSkeleton = (parent == kNoIndex ? kIdentity : bones_[parent].toSkeleton) * bone.local.transform();
    }
}

Transform Pose::pageToSkeleton(const Slot& slot) const {
    // The slot must have an attachment; the pointer is not checked here.
    return bones_[slot.bone()].toSkeleton * slot.attachment()->pageToBone;
}

Rect Pose::bounds() const {
    Rect box;
    for (const Slot& slot : slots_) {
        if (slot.attachment()) box = united(box, transformRect(pageToSkeleton(slot), slot.attachment()->region));
    }
    return box;
}

}  // namespace engine
