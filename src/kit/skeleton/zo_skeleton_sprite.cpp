/*
 * Adds a picture to a skeleton as its child and, on each update, gives it one bone's scale,
 * rotation and position with offsets applied. Initialising loads the picture, joins the skeleton
 * and starts the updates. Attaching a bone is a separate step, and until it finds one, updates
 * change nothing. The raw-pointer factories rely on the skeleton to keep the sprite alive.
 */
#include "kit/skeleton/zo_skeleton_sprite.h"

namespace wedding {

std::shared_ptr<ZoSkeletonSprite> ZoSkeletonSprite::create() {
    return makeNode<ZoSkeletonSprite>();
}

ZoSkeletonSprite* ZoSkeletonSprite::create(std::string_view file, SkeletonAnimation* skeleton) {
    const auto sprite = create();
    return sprite->initWithFile(file, skeleton) ? sprite.get() : nullptr;
}

ZoSkeletonSprite* ZoSkeletonSprite::create(std::string_view file, const Rect& rect, SkeletonAnimation* skeleton) {
    const auto sprite = create();
    return sprite->initWithFile(file, rect, skeleton) ? sprite.get() : nullptr;
}

bool ZoSkeletonSprite::initWithFile(std::string_view file, SkeletonAnimation* skeleton) {
    setImage(file);
    // A failed load returns before the skeleton is touched, so the sprite ends with the factory's
    // local pointer.
    if (!texture()) return false;
    skeleton_ = skeleton;
    skeleton->addChild(shared_from_this());
    scheduleUpdate();
    return true;
}

bool ZoSkeletonSprite::initWithFile(std::string_view file, const Rect& rect, SkeletonAnimation* skeleton) {
    if (!initWithFile(file, skeleton)) return false;
    setTextureRect(rect);
    return true;
}

void ZoSkeletonSprite::AttachBone(std::string_view name) {
    boneName_ = name;
    bone_ = skeleton_ ? skeleton_->findBone(boneName_) : nullptr;
}

void ZoSkeletonSprite::AttachBone(std::string_view name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

void ZoSkeletonSprite::AttachBone(std::string_view name, float x, float y, float scaleX, float scaleY, float rotation) {
    AttachBone(name, x, y);
    offsetScale_ = {scaleX, scaleY};
    offsetRotation_ = rotation;
}

void ZoSkeletonSprite::update(Seconds /*elapsed*/) {
    if (!bone_) return;
    // The offset is added, not multiplied: a bone scale of 1 with an offset of 0.2 gives 1.2.
    const Point scale = bone_->local.scale + offsetScale_;
    // The axes are crossed: the bone's x runs up the picture.
    if (followsScale_) setScale({scale.y, scale.x});
    // The bone's angle is subtracted: an offset of 30 with the bone at 10 gives 20.
    if (followsRotation_) setRotation(offsetRotation_ - bone_->local.rotation);
    if (followsPosition_) setPosition(bone_->worldPosition() + offset_);
}

}  // namespace wedding
