#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// A bone of one skeleton, as it stands now.
struct Bone {
    const BoneData* data;
    /// In its parent bone's space.
    Placement local;
    /// From the bone's space to the skeleton's.
    Transform toSkeleton = kIdentity;

    const std::string& name() const { return data->name; }
    /// In the skeleton's space.
    Point worldPosition() const { return Point{toSkeleton[2]}; }
};

/// A slot of one skeleton, as it stands now.
class Slot {
public:
    explicit Slot(const SlotData& data) : data_(&data), attachment_(data.setupAttachment), color_(data.setupColor) {}

    const std::string& name() const { return data_->name; }
    /// The index of the bone that carries it.
    int bone() const { return data_->bone; }
    /// Null while it has none.
    const Attachment* attachment() const {
        return attachment_ == kNoIndex ? nullptr : &data_->attachments[attachment_];
    }
    SlotColor color() const { return {color_.r, color_.g, color_.b, alpha()}; }
    float alpha() const { return fixedAlpha_.value_or(color_.a); }
    /// From 0 to 1. It stays, whatever the animations do.
    void setAlpha(float alpha) { fixedAlpha_ = alpha; }
    /// Whether it draws anything.
    bool shows() const { return attachment_ != kNoIndex && alpha() > 0; }

private:
    friend class Pose;

    const SlotData* data_;
    int attachment_;
    SlotColor color_;
    std::optional<float> fixedAlpha_;
};

/// The bones and slots of one skeleton. It starts as the set-up pose of its data, which must outlive it.
class Pose {
public:
    explicit Pose(const SkeletonData& data);

    /// Takes up a moment of an animation. What that does not key stays as it is.
    void apply(const Animation& animation, Seconds time);
    /// Works out where each bone has got to in the skeleton's space.
    void placeBones();

    std::span<const Bone> bones() const { return bones_; }
    /// In drawing order.
    std::span<Slot> slots() { return slots_; }
    std::span<const Slot> slots() const { return slots_; }
    /// From the atlas page to the skeleton's space, for a slot that has an attachment.
    Transform pageToSkeleton(const Slot& slot) const;
    /// The box around every slot's attachment, whatever its alpha.
    Rect bounds() const;

private:
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
