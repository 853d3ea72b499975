#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/timeline.h"

namespace engine {

/// Red, green, blue and straight alpha, each from 0 to 1.
using SlotColor = glm::vec4;

/// In place of an index: no parent bone, no attachment.
inline constexpr int kNoIndex = -1;

/// Where a bone or a picture lies in its parent bone's space.
struct Placement {
    Point position{0, 0};
    /// In degrees and, unlike a node's, anticlockwise.
    float rotation = 0;
    Point scale{1, 1};

    Transform transform() const { return makeTransform(position, -rotation, scale); }
};

struct BoneData {
    std::string name;
    /// A parent comes before its children.
    int parent = kNoIndex;
    Placement setup;
};

/// A picture that a slot can show.
struct Attachment {
    std::string name;
    /// Its part of its atlas page.
    Rect region;
    Transform pageToBone;
    int page = 0;
};

/// A place in the drawing order that shows one of its attachments, or none, on a bone.
struct SlotData {
    std::string name;
    int bone = 0;
    std::vector<Attachment> attachments;
    int setupAttachment = kNoIndex;
    SlotColor setupColor{1};
};

/// Timelines that play together. Their values stand as they are: the set-up pose is already reckoned in.
struct Animation {
    std::string name;
    /// The time of its last key.
    Seconds duration{0};
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Point>> positions;
    std::vector<Timeline<Point>> scales;
    std::vector<Timeline<int>> attachments;
    std::vector<Timeline<SlotColor>> colors;
};

/// What all skeletons of one character share, each list in the file's order. It holds no texture, so it is cheap to
/// keep.
struct SkeletonData {
    std::string jsonFile;
    std::string atlasFile;
    /// The images that hold the attachments.
    std::vector<AtlasPage> pages;

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Animation> animations;

    /// Null when there is none of that name.
    const Animation* findAnimation(std::string_view name) const;
};

/// Reads a skeleton, with all its lengths multiplied by `scale`. Null for a missing or damaged file, which is reported.
std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonFile, std::string_view atlasFile,
                                                     float scale = 1);

}  // namespace engine
