#include "scenes/salon/panels/wardrobe_scene.h"

#include "kit/gates.h"

namespace wedding {

void WardrobeScene::setBride(SkeletonAnimation* bride, std::string_view firstAnimation) {
    bride_ = bride;
    bride_->setAnimation(kSceneTrack, firstAnimation, true);
    keepAnimating(bride_, [this] { RandomAnimation(); });
}

void WardrobeScene::gesture(std::span<const std::string_view> animations) {
    if (!passGate(bride_, 3s)) return;
    bride_->clearTracks();
    queueAnimations(bride_, {rng().pick(animations)});
}

}  // namespace wedding
