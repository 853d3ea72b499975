/*
 * Poses one puppet on a test stage and checks the outcome as pixels, bone positions, slots and
 * track contents. A test starts or queues animations on numbered tracks, lets time go by with
 * pass() or engine_.step(), then reads the pose. The passes within a test add up, so changing one
 * duration shifts the figures expected after it.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "support/puppet_stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonTest : public PuppetStage {
protected:
    // The name must be a bone the puppet has, since the result of findBone() is dereferenced
    // unchecked.
    Point bone(std::string_view name) const { return puppet_->findBone(name)->worldPosition(); }

    // Initialised after the PuppetStage base is built, and anew for every test, as googletest
    // makes a fresh fixture each time.
    SkeletonAnimation* puppet_ = addPuppet();
};

TEST_F(SkeletonTest, DrawsItsPoseInSlotOrderAndOneBatch) {
    puppet_->setPosition({300, 200});
    EXPECT_EQ(colorAt({350, 310}), kRed);
    EXPECT_EQ(colorAt({350, 290}), kGreen);
    EXPECT_EQ(colorAt({396, 304}), kBlue) << "the tinted eye covers the sleeve, and the clear one draws nothing";
    EXPECT_EQ(engine_.renderer.drawCalls(), 1);

    puppet_->setAnimation(1, "Raise", false);
    pass(1s);
    // The arm has made a quarter turn about (0, 100) in the puppet's own space. Red was at (350,
    // 310), which is (50, 110) there; the turn takes it to (-10, 150), on screen (290, 350).
    EXPECT_EQ(colorAt({350, 310}), kBlack);
    EXPECT_EQ(colorAt({290, 350}), kRed);
    EXPECT_EQ(colorAt({310, 350}), kGreen);
    EXPECT_EQ(colorAt({300, 404}), kBlue);

    // Mirrored about x = 300, the point (310, 350) shows what stood at (290, 350): red, now at
    // half strength over black.
    puppet_->setScaleX(-1);
    puppet_->setOpacity(128);
    EXPECT_THAT(colorAt({310, 350}), LooksLike(Color{128, 0, 0}));
}

TEST_F(SkeletonTest, HitBoxFollowsThePoseAndIgnoresAlpha) {
    puppet_->setPosition({300, 200});
    puppet_->setScale({-0.5f, 0.5f});
    // Undoing the position and the scale turns (260, 250) into (80, 100) in the puppet's own
    // space, and (300, 290) into (0, 180).
    EXPECT_TRUE(puppet_->contains({260, 250}));
    EXPECT_FALSE(puppet_->contains({300, 200})) << "no picture reaches the origin";
    EXPECT_FALSE(puppet_->contains({300, 290}));

    puppet_->setAnimation(1, "Raise", false);
    pass(0.5s);
    for (Slot& slot : puppet_->slots()) slot.setAlpha(0);
    EXPECT_FALSE(puppet_->contains({260, 250}));
    EXPECT_TRUE(puppet_->contains({300, 290}));
}

TEST_F(SkeletonTest, BoneKeysCountFromTheSetupPoseAndFollowTheirCurves) {
    // A reference, so the checks below read the pose as the latest pass() left it.
    const Placement& hand = puppet_->findBone("hand")->local;
    puppet_->setAnimation(0, "tap2", false);
    puppet_->setAnimation(1, "Tap_1", false);
    pass(0.25s);
    EXPECT_THAT(hand.scale, IsAt(3, 2));
    EXPECT_NEAR(hand.rotation, 185, 0.01) << "from 170 to -170 is 20 degrees";
    pass(0.55s);
    EXPECT_NEAR(hand.position.y, 50, 0.1) << "this curve is half way at 0.8";
    // This makes 1.8 s in all. The key before 2.0 s is stepped, so y stays at 100 until the last
    // 0.2 s brings the jump to 0.
    pass(1s);
    EXPECT_THAT(hand.position, IsAt(100, 100)) << "a stepped key holds";
    pass(0.2s);
    EXPECT_THAT(hand.position, IsAt(100, 0));
}

TEST_F(SkeletonTest, LoadingScaleMultipliesEveryLength) {
    auto* twice = addPuppet(2);
    for (auto* each : {puppet_, twice}) each->setAnimation(1, "Idle", false);
    pass(0.5s);
    // At the usual scale the root has moved 30 and the hand stands 100 right and 100 up from it,
    // at (130, 100). Doubling must reach the animated 30 as well as the bone lengths.
    EXPECT_THAT(twice->findBone("hand")->worldPosition(), IsAt(260, 200));
    EXPECT_EQ(twice->localBounds().origin(), 2.0f * puppet_->localBounds().origin());
    EXPECT_FLOAT_EQ(twice->localBounds().width(), 2 * puppet_->localBounds().width());
}

TEST_F(SkeletonTest, SlotsChangePictureAndColour) {
    puppet_->setAnimation(1, "Blink", false);
    pass(0.2s);
    EXPECT_EQ(puppet_->findSlot("sleeve")->attachment()->name, "flag");
    pass(0.3s);
    EXPECT_EQ(colorAt({50, 170}), kWhite) << "the other picture stands upright, at twice its length";
    EXPECT_THAT(colorAt({100, 100}), LooksLike(Color{64, 0, 64}));
    EXPECT_THAT(puppet_->shownSlots(), ElementsAre("sleeve", "Eye_L"));
    pass(0.5s);
    EXPECT_THAT(puppet_->shownSlots(), IsEmpty());
    // The count must come from a frame drawn after the last slot vanished; the colours above were
    // read while two still showed.
    engine_.draw();
    EXPECT_EQ(engine_.renderer.drawCalls(), 0);
}

TEST_F(SkeletonTest, InstancesPoseSeparatelyAndAnAlphaThatWasSetStays) {
    const auto data = loadSkeletonData("puppet.json", "puppet.atlas");
    auto* dressed = scene().add<SkeletonAnimation>(data);
    auto* other = scene().add<SkeletonAnimation>(data);
    // Reverses which eye shows. The other instance, built from the same data, must keep the eye of
    // the setup pose.
    dressed->findSlot("Eye_L")->setAlpha(0);
    dressed->findSlot("Eye_R")->setAlpha(1);
    dressed->setAnimation(0, "Blink", true);
    dressed->setAnimation(1, "Idle", true);
    pass(0.5s);

    EXPECT_THAT(dressed->shownSlots(), ElementsAre("sleeve", "Eye_R"));
    EXPECT_THAT(dressed->playingAnimations(), ElementsAre("Blink", "Idle"));
    EXPECT_THAT(other->shownSlots(), ElementsAre("sleeve", "Eye_L"));
    EXPECT_THAT(other->findBone("root")->worldPosition(), IsAt(0, 0));
}

TEST_F(SkeletonTest, QueueWaitsForThePresentPassAndCarriesTimeOn) {
    puppet_->addAnimation(1, "Idle", true);
    // Idle moves the root by 60 in one second, so two full loops and a half leave it at 30.
    pass(2.5s);
    EXPECT_THAT(bone("root"), IsAt(30, 0));

    for (const char* name : {"Still", "Raise"}) puppet_->addAnimation(1, name, false);
    pass(0.45s);
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Idle"));
    EXPECT_TRUE(puppet_->hasQueuedAnimation(1));

    // One step crosses two changes: time goes from 2.95 s to 3.25 s, Idle's third loop ends at 3.0
    // s, Still takes no time, and Raise gets the remaining 0.25 s, which turns the arm by 45
    // degrees.
    engine_.step(0.3s);
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Raise"));
    EXPECT_FALSE(puppet_->hasQueuedAnimation(1));
    EXPECT_THAT(bone("root"), IsAt(60, 0)) << "what has ended has reached its last key";
    EXPECT_NEAR(puppet_->findBone("arm")->local.rotation, 45, 0.01);

    pass(5s);
    EXPECT_THAT(puppet_->playingAnimations(), IsEmpty());
    puppet_->addAnimation(1, "Idle", false);
    pass(0.25s);
    EXPECT_THAT(bone("root"), IsAt(15, 0)) << "time spent empty does not count";
}

TEST_F(SkeletonTest, SettingReplacesTheQueueAndClearingKeepsThePose) {
    for (const char* name : {"Blink", "Raise"}) puppet_->addAnimation(1, name, false);
    pass(0.2s);
    puppet_->setAnimation(1, "Idle", false);
    EXPECT_FALSE(puppet_->hasQueuedAnimation(1));
    pass(0.5s);
    puppet_->clearTracks();
    pass(1s);
    EXPECT_EQ(puppet_->currentAnimation(1), nullptr);
    // The root stays at the 30 it had reached after half a second of Idle, though another second
    // has passed.
    EXPECT_THAT(bone("hand"), IsAt(130, 100));

    puppet_->setAnimation(1, "Still", true);
    pass(1s);
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Still")) << "a loop of no length neither ends nor hangs";
}

TEST_F(SkeletonTest, AnUnknownAnimationIsMissingButAnUnknownSlotIsNot) {
    puppet_->setAnimation(1, "Idle", true);
    // Names are matched by case, so this is a miss, and a miss leaves the running animation alone.
    puppet_->setAnimation(1, "idle", true);
    puppet_->addAnimation(1, "Fly", false);
    EXPECT_EQ(puppet_->findSlot("wing"), nullptr);

    EXPECT_THAT(noted("missing"), ElementsAre("idle", "Fly"));
    EXPECT_THAT(puppet_->playingAnimations(), ElementsAre("Idle"));
    EXPECT_FALSE(puppet_->hasQueuedAnimation(1));
}

}  // namespace
}  // namespace engine
