/*
 * Plays a ceremony through as a chain of timed actions that needs no taps. One performer after the
 * other idles, plays its part under petals and hands over through the callback given to perform:
 * the bride leads to bringInCouple, the couple to complete. With the waits used here the couple
 * appear 7.7 s after the build (3 + 0.7 + 4), and the finish follows 6.7 s later, at 14.4 s.
 */
#include "scenes/story/ring_ceremony.h"

#include "kit/scene_kit.h"
#include "kit/skeleton/skeletons.h"

namespace wedding {
namespace {

// Subtracted on the left and added on the right, so a larger I5_Width moves the buttons outward.
constexpr float kEdgeShift = 0.8f * I5_Width;

void playPart(SkeletonAnimation* performer) {
    // This replaces the looping idle at once. The next two are queued behind it, and the last
    // loops until something replaces it.
    performer->setAnimation(kSceneTrack, "Random", false);
    performer->addAnimation(kSceneTrack, "After", false);
    performer->addAnimation(kSceneTrack, "After_Idle", true);
}

void dropPetals(Node* layer) {
    AddParticle(layer, "RingCeremonyRoseParticle.plist", {512, 768}, false, true, 100);
}

}  // namespace

void RingCeremony::build() {
    createBackground(this, "RingCeremony_Bg_Ipad.png");
    flash_ = createSprite(this, "Complete_PopupBg.png", kScreenCenter, 100);
    flash_->setOpacity(0);
    addLevelButton({.position = {60 - kEdgeShift, 705}, .z = 10, .press = kSoftPress});
    addNextButton({.position = {964 + kEdgeShift, 705}, .z = 10, .stopsEffects = false});
    addPreviousButton({.position = {160 - kEdgeShift, 719}, .z = 10, .press = kSoftPress});
    bride_ = addPerformer("princess", -25);
    couple_ = addPerformer("princessGirl", -20);
    couple_->setVisible(false);

    perform(bride_, 4s, [this] { bringInCouple(); });
    PlayVocal(this, 1s, "now exchange the ring.mp3");
}

SkeletonAnimation* RingCeremony::addPerformer(std::string_view name, float x) {
    // The child only watches them.
    SkeletonAnimation* performer = asScenery(addSkeleton(this, name, {x, 0}));
    performer->setAnimation(kSceneTrack, "Idle", true);
    return performer;
}

void RingCeremony::perform(SkeletonAnimation* performer, Seconds linger, std::function<void()> then) {
    performer->run(sequence(wait(3s), call([performer] { playPart(performer); }), wait(0.7s),
                            call([this] { dropPetals(this); }), wait(linger), call(std::move(then))));
}

void RingCeremony::bringInCouple() {
    // The flash, at z 100, covers the swap of the two skeletons, which happens in the same step,
    // and then fades to show the couple.
    flash_->setOpacity(255);
    flash_->run(fadeOut(1s));
    bride_->setVisible(false);
    couple_->setVisible(true);
    perform(couple_, 3s, [this] { complete(); });
}

void RingCeremony::complete() {
    addLevelCompletedParticle(this);
    pulseForever(levelButton(), 0.9f, 0.3s, 0.3s);
}

}  // namespace wedding
