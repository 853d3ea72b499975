#include "scenes/salon/panels/wardrobe_scene.h"

#include "kit/gates.h"
#include "kit/sprites.h"

namespace wedding {

void WardrobeScene::setBride(SkeletonAnimation* bride, std::string_view firstAnimation) {
    // What she wears comes from the panels, so a hand that rests on her starts nothing.
    bride_ = asScenery(bride);
    bride_->setAnimation(kSceneTrack, firstAnimation, true);
    keepAnimating(bride_, [this] { RandomAnimation(); });
}

void WardrobeScene::gesture(std::span<const std::string_view> animations) {
    if (!passGate(bride_, 3s)) return;
    bride_->clearTracks();
    queueAnimations(bride_, {rng().pick(animations)});
}

}  // namespace wedding
