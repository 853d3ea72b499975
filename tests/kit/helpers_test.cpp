/*
 * Tries the kit's helpers for sound, actions, hints, buttons and overlays inside a launched game.
 * Each test acts on one bare layer, lets game time pass with waits, then looks at the nodes shown
 * and the sounds heard. Times are checked a little before and a little after the moment something
 * is due.
 */
#include <set>

#include "kit/custom_actions.h"
#include "kit/hint_animation.h"
#include "kit/scene_kit.h"
#include "kit/widgets.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using namespace testing;

class Kit : public Playthrough {
protected:
    Kit() {
        launch();
        // The game's own scene gives way to a single empty layer, so counts of children and nodes
        // cover just what a test adds.
        director().replaceScene(Scene::holding<Layer>());
        frame();
    }
};

TEST_F(Kit, AVoiceLineCutsOffTheOneBeforeIt) {
    PlayVocal(&layer(), 0s, "BathViewStory.mp3");
    PlayVocal(&layer(), 1s, "HaldiMakingStory.mp3");
    // Even a delay of zero does not start a sound within the call itself.
    EXPECT_THAT(playingSounds(), IsEmpty());
    wait(1.1s);
    // While the story line plays, neither kind of praise adds a sound or replaces it.
    PlayAppreciation(Praise{11});
    praiseIfIdle(&layer(), Praise::Doli, 3s);
    EXPECT_THAT(playingSounds(), ElementsAre("HaldiMakingStory.mp3"));

    wait(2s);
    praiseIfIdle(&layer(), Praise::Doli, 3s);
    EXPECT_THAT(playingSounds(), ElementsAre(Ne("HaldiMakingStory.mp3")));
    EXPECT_TRUE(layer().isBusy());
}

TEST_F(Kit, EveryRandomSoundCanBeDrawnAndExists) {
    const std::pair<void (*)(), std::size_t> lists[] = {
        {[] { PlayAppreciation(Praise::Shoes); }, 6},
        {[] { PlayAppreciation(Praise::Ornaments); }, 16},
        {[] { PlayAppreciation(Praise::Photo); }, 6},
        {SparkleSound, 4},
        {PlaySparkle, 4},
    };
    for (const auto& [play, count] : lists) {
        // With even odds, the chance that 200 draws miss one of sixteen sounds is about 16 *
        // (15/16)^200, or 4 in 100,000.
        for (int draw = 0; draw < 200; ++draw) play();
        const Names heard = takeSounds();
        EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), count);
    }
    for (const auto play : {PickSound, PopupOpenSound, PopupCloseSound, PutSound, ToolEntrySound}) play();
    EXPECT_THAT(takeSounds(), SizeIs(5));
}

TEST_F(Kit, ASoundStepIsHeardForJustAsLongAsItRuns) {
    layer().run(sequence(ZoSoundAction::create("hair dryer.mp3", 2s, true), ZoTagChange::create(7)));
    wait(1.9s);
    EXPECT_THAT(loopingSounds(), SizeIs(1));
    wait(0.2s);
    EXPECT_THAT(loopingSounds(), IsEmpty());
    EXPECT_EQ(layer().tag(), 7);

    layer().run(ZoSoundAction::create("hair dryer.mp3", 2s, true));
    wait(0.5s);
    // Stopping the action a quarter of the way through must silence the loop too, since its normal
    // end is never reached.
    layer().stopAllActions();
    EXPECT_THAT(loopingSounds(), IsEmpty());
}

TEST_F(Kit, AnImageChangeOutlivesItsSequence) {
    Sprite* sprite = createSprite(&layer(), "Skip.png", kScreenCenter);
    sprite->run(ZoImageChange::create("Replay.png", 0.5s).tagged(1));
    wait(0.4s);
    // The action is stopped at 0.4 s, yet the picture still changes at 0.5 s, so the change does
    // not depend on the action that began it.
    sprite->stopAction(1);
    EXPECT_EQ(sprite->file(), "Skip.png");
    wait(0.2s);
    EXPECT_EQ(sprite->file(), "Replay.png");
}

TEST_F(Kit, TheParticleHelperFiresOnlyItsLatestBurst) {
    ParticleSetup* helper = layer().add<ParticleSetup>();
    helper->ResetParticle(true, {0, 0}, 1s, 1, true);
    wait(0.2s);
    helper->ResetParticle(false, {300, 400}, 1s, 0.7f, true);
    // Counted from the second call. The first burst, 0.2 s older, would have sounded after 0.8 s,
    // well outside the tolerance.
    EXPECT_NEAR(waitForSound("ToolCompleteParticle.mp3").count(), 1, 0.04);
    addParticle(&layer(), kScreenCenter);

    wait(10s);
    ASSERT_THAT(nodes("*.plist"), SizeIs(1)) << "the helper's burst stays and the kit's removes itself";
    EXPECT_THAT(node("ToolCompleteParticle.plist").position(), IsAt(300, 400));
}

TEST_F(Kit, HintsShowAfterTheirDelayUntilTheyAreHidden) {
    using enum HintAnimation::Direction;
    constexpr Point kSpot{400, 300};
    HintAnimation& hints = *layer().add<HintAnimation>();
    const struct {
        std::function<void()> show;
        void (HintAnimation::*hide)();
        const char* picture;
    } cases[] = {
        {[&] { hints.RoundHint(kSpot, 1s); }, &HintAnimation::HideRoundHint, "Indication2.png"},
        {[&] { hints.RoundHint_small(kSpot, 1s); }, &HintAnimation::HideRoundHint, "Indication2.png"},
        {[&] { hints.RoundBlinkHint(kSpot, 1s); }, &HintAnimation::HideRoundBlinkHint, "Indication2.png"},
        {[&] { hints.ShowTapHintHand(kSpot, 0, 1s); }, &HintAnimation::HideHint, "Indication Hand.png"},
        {[&] {
             hints.TwoWayHintAnimation(1s, kSpot, {0, 0}, 2, 1s);
         },
         &HintAnimation::HideHint, "Indication Hand.png"},
        {[&] { hints.BlinkHint(kSpot, 1s); }, &HintAnimation::HideHint, "Indication Hand.png"},
        {[&] { hints.ShowArrowHint(kSpot, 0, 1s, Up); }, &HintAnimation::HideArrowHint, "Common_ArrowIndication.png"},
    };
    // The cases share one object, so each hide must leave it fit for the next hint. The picture is
    // due after 1 s: absent at 0.9 s, there at 1.15 s, and still gone 2 s after hiding.
    for (const auto& hint : cases) {
        SCOPED_TRACE(&hint - cases);
        hint.show();
        wait(0.9s);
        EXPECT_FALSE(shows(hint.picture));
        wait(0.25s);
        EXPECT_TRUE(shows(hint.picture));
        (hints.*hint.hide)();
        wait(2s);
        EXPECT_FALSE(shows(hint.picture));
    }
}

TEST_F(Kit, TheSlidingHandEndsWhereItBegan) {
    layer().add<HintAnimation>()->OneWayHintAnimation(0.5s, {100, 200}, {400, 200}, 3, 1s);
    wait(1s);
    Node& hand = node("Indication Hand.png");
    // The numbers fit a hand drawn 50 units right of the points given: half a second into a trip
    // of one second from 150 to 450 it is at 300, and it comes to rest at 150.
    EXPECT_NEAR(hand.position().x, 300, 6);
    wait(3.2s);
    EXPECT_FALSE(hand.isBusy());
    EXPECT_TRUE(isShown(hand));
    EXPECT_THAT(hand.position(), IsAt(150, 200));
}

TEST_F(Kit, ADelayedPulseStartsFromThePresentScaleAndNeverDoubles) {
    Sprite* sprite = createSprite(&layer(), "Skip.png", kScreenCenter);
    sprite->setScale(0.8f);
    ScaleInOutEffect(sprite);
    ScaleInOutEffect(sprite, 1s);
    // The second call takes the place of the first pulse instead of adding one.
    EXPECT_EQ(sprite->actionCount(), 1);
    wait(2.5s);
    EXPECT_NEAR(sprite->scale().x, 0.9f, 0.01f);
}

TEST_F(Kit, APointIsTestedAgainstANodeOfAnotherParent) {
    Node* shelf = layer().add<Node>();
    shelf->setPosition({300, 0});
    const Sprite* sprite = createSprite(shelf, "Replay.png", {100, 100});
    // The point is read in the space of the third argument. The sprite is at 100 on a shelf that
    // lies at 300, so the layer sees it at 400.
    EXPECT_TRUE(isObjectIntersect({100, 100}, sprite, shelf));
    EXPECT_TRUE(isObjectIntersect({400, 100}, sprite, &layer()));
    EXPECT_FALSE(isObjectIntersect({100, 100}, sprite, &layer()));
}

TEST_F(Kit, AButtonCountsItsTapsInTheSettings) {
    createButton(
        &layer(), "Skip.png", "Replay.png", [] { IncrementItem("taps"); }, 200, 300);
    tap({200, 300});
    tap({200, 300});
    DecrementItem("taps");
    // Two taps and one step down leave 1, read back through a new Settings object.
    EXPECT_EQ(Settings(files()).getInt("taps"), 1);
}

TEST_F(Kit, TheLoadingOverlayComesAndGoesWhole) {
    AddLoadingScreen(&layer());
    shot("loading_overlay");
    EXPECT_THAT(layer().children(), SizeIs(3));
    RemoveLoadingScreen(&layer());
    // Removing an overlay that is already gone must do no harm.
    RemoveLoadingScreen(&layer());
    EXPECT_THAT(layer().children(), IsEmpty());
}

}  // namespace
}  // namespace wedding
