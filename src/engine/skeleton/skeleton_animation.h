#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/track.h"

namespace engine {

class Texture;

/// A character of bones and pictures that plays animations on numbered tracks, the higher over the lower. Its position
/// is that of the skeleton's origin, and its hit box that of its present pose.
class SkeletonAnimation : public Node {
public:
    /// Without data, or when its first page is missing or damaged, the node is empty and ignores all animations. All
    /// its pages load at once, so that a slot that changes has its picture at hand.
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    /// The JSON file that it came from; empty for an empty node.
    const std::string& file() const { return data_->jsonFile; }

    // Tracks. An unknown animation is reported as missing and changes nothing.

    /// Replaces what the track plays and all that waits on it.
    void setAnimation(int track, std::string_view name, bool loops);
    /// Queues an animation for when the one before it ends, which a looping one does after its present pass. On an
    /// empty track it plays at once.
    void addAnimation(int track, std::string_view name, bool loops);
    /// Empties every track. The pose stays as it is.
    void clearTracks();
    /// Null when the track is empty, as it is once its last animation has ended.
    const Animation* currentAnimation(int track) const;
    /// Whether anything waits behind the track's current animation.
    bool hasQueuedAnimation(int track) const;
    /// The names of the animations now playing, in order of track.
    std::vector<std::string> playingAnimations() const;

    // The pose. Bones and slots stay at their addresses for the node's life.

    std::span<const Bone> bones() const { return pose_.bones(); }
    /// In drawing order.
    std::span<Slot> slots() { return pose_.slots(); }
    std::span<const Slot> slots() const { return pose_.slots(); }
    /// Null for an unknown name, which is no error.
    const Bone* findBone(std::string_view name) const;
    Slot* findSlot(std::string_view name);
    /// The names of the slots that draw something, in drawing order.
    std::vector<std::string> shownSlots() const;
    Rect localBounds() const override { return pose_.bounds(); }

    /// A number that the game may keep with the skeleton.
    int userData() const { return userData_; }
    void setUserData(int value) { userData_ = value; }

protected:
    void update(Seconds elapsed) override;
    void draw(Renderer& renderer, const Transform& toTarget) override;
    bool hasPicturesReady() const override;

private:
    const Animation* require(std::string_view name) const;

    /// By index; null for one that is missing or damaged.
    std::vector<std::shared_ptr<Texture>> pages_;
    std::shared_ptr<const SkeletonData> data_;
    Pose pose_;
    std::map<int, Track> tracks_;
    int userData_ = 0;
};

}  // namespace engine
