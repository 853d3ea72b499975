#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kit/skeleton/skeletons.h"

namespace wedding {

/// A step that takes no time and hands an animation to the scenes' track of a skeleton, whichever node runs it.
template <void (SkeletonAnimation::*Play)(int, std::string_view, bool)>
class SkeletonAction {
public:
    static Action create(SkeletonAnimation* skeleton, std::string_view name, bool loop) {
        SkeletonAction step;
        step.initWithAniamtion(skeleton, name, loop);
        return call(std::move(step));
    }

    /// Keeps its own copy of the name.
    bool initWithAniamtion(SkeletonAnimation* skeleton, std::string_view name, bool loop) {
        skeleton_ = std::static_pointer_cast<SkeletonAnimation>(skeleton->shared_from_this());
        name_ = name;
        loop_ = loop;
        return true;
    }

    /// Does nothing once the skeleton has gone.
    void operator()() const {
        if (const auto skeleton = skeleton_.lock()) (*skeleton.*Play)(kSceneTrack, name_, loop_);
    }

private:
    std::weak_ptr<SkeletonAnimation> skeleton_;
    std::string name_;
    bool loop_ = false;
};

/// Replaces what the skeleton plays.
using ZoSetAnimation = SkeletonAction<&SkeletonAnimation::setAnimation>;
/// Queues behind what the skeleton plays.
using ZoAddAnimation = SkeletonAction<&SkeletonAnimation::addAnimation>;

}  // namespace wedding
