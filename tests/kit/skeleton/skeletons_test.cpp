/*
 * Checks the helpers that create skeletons, queue and compare their animations, show and hide
 * their slots, and tie sprites to their bones. The tests share one puppet, made at half size at
 * (30, 40), and let scene time pass to see what plays. The exact times depend on the lengths of
 * the animations in the puppet's file.
 */
#include "kit/skeleton/skeletons.h"

#include <set>

#include "kit/shared_state.h"
#include "kit/skeleton/skeleton_actions.h"
#include "kit/skeleton/zo_skeleton_sprite.h"
#include "support/puppet_stage.h"

namespace wedding {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonKitTest : public PuppetStage {
protected:
    // Declared before the puppet, so the state is there when the puppet is created.
    StateScope state_;
    SkeletonAnimation* puppet_ = createSkeletonAnimation(&scene(), "puppet.json", "puppet.atlas", 0.5f, {30, 40}, 7);
};

TEST_F(SkeletonKitTest, CreationScalesTheNodeAndSharesTheData) {
    // The hand is at (100, 100) in the skeleton: half of that, added to (30, 40), gives (80, 90).
    EXPECT_THAT(puppet_->toWorld(puppet_->findBone("hand")->worldPosition()), IsAt(80, 90));
    EXPECT_EQ(puppet_->z(), 7);
    EXPECT_EQ(&createSkeletonAnimation("puppet.json", "puppet.atlas")->data(), &puppet_->data());

    const auto data = loadSkeletonData("puppet.json", "puppet.atlas");
    const auto* idler = createSkeletonAnimationWithData(&scene(), data, 1, {0, 0}, 0);
    pass(3s);
    // No animation is started on idler here, so creating it from data has to set it idling on
    // track 0.
    EXPECT_TRUE(CompareRunningAnimation(idler, "Idle"));
    EXPECT_FALSE(CompareRunningAnimation(idler, "Raise"));
    puppet_->setAnimation(kSceneTrack, "Idle", true);
    EXPECT_FALSE(CompareRunningAnimation(puppet_, "Idle")) << "only track 0 counts";
}

TEST_F(SkeletonKitTest, KeepAnimatingRefillsAsTheLastAnimationStarts) {
    int refills = 0;
    keepAnimating(puppet_, [&] {
        ++refills;
        queueAnimations(puppet_, {"Raise", "Idle"});
    });
    puppet_->setAnimation(kSceneTrack, "Blink", true);
    pass(1.4s);
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Raise"));
    EXPECT_EQ(refills, 1);
    // The second refill falls between 1.4 and 1.6 seconds, when Idle, the last in the queue, takes
    // over from Raise.
    pass(0.2s);
    EXPECT_EQ(refills, 2);

    puppet_->clearTracks();
    queueAnimations(puppet_, {"Tap_1"});
    // Tap_1 lasts 2 seconds, so it still plays at 1.9. By 2.1 Raise has followed, which shows that
    // the refilling goes on after the tracks were cleared.
    pass(1.9s);
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Tap_1"));
    pass(0.2s);
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Raise"));
}

TEST_F(SkeletonKitTest, SlotsAreMatchedByWholeNameOrByPartInTheSameCase) {
    // No slot has this whole name, so nothing is hidden and no missing name is noted.
    HideSlot(puppet_, "Eye");
    ShowSlot(puppet_, "Eye_R");
    HideSlot(puppet_, "sleeve");
    EXPECT_THAT(puppet_->shownSlots(), ElementsAre("Eye_L", "Eye_R"));
    HideSlotSubStr(puppet_, "Eye");
    EXPECT_THAT(puppet_->shownSlots(), IsEmpty());
    EXPECT_EQ(puppet_->findSlot("eye_lid")->alpha(), 1);
    ShowSlotSubStr(puppet_, "e_");
    EXPECT_THAT(puppet_->shownSlots(), ElementsAre("Eye_L", "Eye_R"));
    EXPECT_THAT(noted("missing"), IsEmpty());
}

TEST_F(SkeletonKitTest, FindsDurationsAndTapAnimationsInTheFilesOrder) {
    EXPECT_EQ(GetAnimationDuration(puppet_, "Tap_1"), 2s);
    EXPECT_EQ(GetAnimationDuration(puppet_, "Fly"), 0s);

    std::set<std::pair<int, std::string>> picks;
    for (int i = 0; i < 20; ++i) {
        // The call also stores the index of its pick in userData, so it has to come before the
        // read on the next line.
        const std::string name = GetRandomTapAnimation(puppet_);
        picks.emplace(puppet_->userData(), name);
    }
    EXPECT_THAT(picks, ElementsAre(testing::Pair(0, "tap2"), testing::Pair(1, "Tap_1")));
    EXPECT_EQ(GetRandomTapAnimation(makeNode<SkeletonAnimation>(nullptr).get()), "NOTFOUND");
}

TEST_F(SkeletonKitTest, ActionsKeepTheirOwnNameAndMayOutliveTheSkeleton) {
    std::string name = "Raise";
    puppet_->setAnimation(kSceneTrack, "Tap_1", true);
    scene().run(sequence(ZoSetAnimation::create(puppet_, name, false), ZoAddAnimation::create(puppet_, "Idle", true),
                         wait(4s), ZoSetAnimation::create(puppet_, "Fly", false)));
    // The actions already exist but have not run yet, so Raise can still play only if they hold a
    // copy of the name.
    name = "Blink";
    frame();
    EXPECT_EQ(puppet_->currentAnimation(kSceneTrack)->name, "Raise");
    pass(3s);
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Idle"));

    // The sequence runs on the scene and reaches "Fly" after 4 seconds, when the puppet is gone.
    // An attempt to play that unknown name would be noted as missing.
    puppet_->removeFromParent();
    pass(2s);
    EXPECT_THAT(noted("missing"), IsEmpty());
}

TEST_F(SkeletonKitTest, ASpriteFollowsItsBoneInTheSameFrame) {
    EXPECT_EQ(ZoSkeletonSprite::create("absent.png", puppet_), nullptr);
    EXPECT_THAT(puppet_->children(), IsEmpty());

    auto* ring = ZoSkeletonSprite::create("puppet.png", Rect{0, 0, 8, 4}, puppet_);
    EXPECT_EQ(ring->size(), (Size{8, 4}));
    ring->AttachBone("hand", 1, 2, 0.5f, 0.25f, 30);
    puppet_->setAnimation(kSceneTrack, "Idle", false);
    pass(0.5s);
    EXPECT_THAT(ring->position(), IsAt(131, 102));
    EXPECT_THAT(ring->scale(), IsAt(1.25f, 2.5f));
    EXPECT_EQ(ring->rotation(), 20);

    // This holds the position alone: on the new bone the rotation still goes from 20 to 30.
    ring->CanUpdatePosition(false);
    ring->AttachBone("arm");
    frame();
    EXPECT_THAT(ring->position(), IsAt(131, 102));
    EXPECT_EQ(ring->rotation(), 30);
}

}  // namespace
}  // namespace wedding
