#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"
#include "kit/prelude.h"

namespace wedding {

/// A child of a skeleton that follows one of its bones.
class ZoSkeletonSprite : public Sprite {
public:
    /// An empty sprite that belongs to no skeleton yet.
    static std::shared_ptr<ZoSkeletonSprite> create();
    /// Adds a sprite of the image, or of a part of it, to the skeleton. Null when the image cannot be loaded.
    static ZoSkeletonSprite* create(std::string_view file, SkeletonAnimation* skeleton);
    static ZoSkeletonSprite* create(std::string_view file, const Rect& rect, SkeletonAnimation* skeleton);
    /// The same for a sprite that exists already. False when the image cannot be loaded.
    bool initWithFile(std::string_view file, SkeletonAnimation* skeleton);
    bool initWithFile(std::string_view file, const Rect& rect, SkeletonAnimation* skeleton);

    /// Follows the bone of that name from now on, or none if the name is unknown. Offsets that are not given stay.
    void AttachBone(std::string_view name);
    void AttachBone(std::string_view name, float x, float y);
    void AttachBone(std::string_view name, float x, float y, float scaleX, float scaleY, float rotation);
    const Bone* GetBone() const { return bone_; }
    SkeletonAnimation* getSkeletonNode() const { return skeleton_; }

    // What is added to the bone's values.

    void SetOffsetPosition(float x, float y) { offset_ = {x, y}; }
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    void SetOffsetScaleX(float scale) { offsetScale_.x = scale; }
    void SetOffsetScaleY(float scale) { offsetScale_.y = scale; }
    float GetOffsetX() const { return offset_.x; }
    float GetOffsetY() const { return offset_.y; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScale_.x; }
    float GetOffsetScaleY() const { return offsetScale_.y; }

    // Which of the bone's values it follows; at first, all.

    void CanUpdateScaling(bool follows) { followsScale_ = follows; }
    void CanUpdateRotation(bool follows) { followsRotation_ = follows; }
    void CanUpdatePosition(bool follows) { followsPosition_ = follows; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }

    // Kept for the caller; the sprite itself does not act on them.

    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void ExcludedAnimationInList(std::string_view name) { excludedAnimations_.emplace_back(name); }

protected:
    void update(Seconds elapsed) override;

private:
    SkeletonAnimation* skeleton_ = nullptr;
    std::string boneName_;
    const Bone* bone_ = nullptr;
    Point offset_{0, 0};
    Point offsetScale_{0, 0};
    float offsetRotation_ = 0;
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    bool forcedVisibility_ = false;
    int track_ = 0;
    std::vector<std::string> excludedAnimations_;
};

}  // namespace wedding
