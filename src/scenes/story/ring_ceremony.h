#pragma once

#include "engine/skeleton/skeleton_animation.h"
#include "kit/scene_frame.h"

namespace wedding {

/// The engagement, which the child only watches: the bride brings the rings, and then the couple exchange them.
class RingCeremony : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<RingCeremony>(); }
    RingCeremony() : SceneFrame({.squeeze = 0.85f}) {}

private:
    void build() override;
    SkeletonAnimation* addPerformer(std::string_view name, float x);
    /// After a while the performer plays its part under a shower of petals; `then` follows `linger` after they start.
    void perform(SkeletonAnimation* performer, Seconds linger, std::function<void()> then);
    void bringInCouple();
    void complete();

    Sprite* flash_ = nullptr;
    SkeletonAnimation* bride_ = nullptr;
    SkeletonAnimation* couple_ = nullptr;
};

}  // namespace wedding
