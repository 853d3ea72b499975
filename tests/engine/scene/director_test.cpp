/*
 * Changes scenes through the director and checks which scene runs, which one gets taps and when
 * the old one is freed. Walkers serve as gauges: the distance walked tells how long a scene ran,
 * at 60 a second, and the tap count tells whether input reached it. A change is asked for by
 * replace, pushScene or popScene and carried out by the frames after it. WaitingDirectorTest holds
 * the workers as well, so that a change meets pictures that are not there yet.
 */
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "support/stage.h"

namespace engine {
namespace {

/// A white layer that walks right by 60 a second and counts taps.
struct Walker : ColorLayer {
    Walker() : ColorLayer(kWhite) {
        // Moves a child and not the layer, so the layer stays put and the screen stays white for
        // the colour checks.
        walker->run(forever(moveBy({60, 0}, 1s)));
        listen(TouchListener{.onBegan = [this](const Touch&) { return ++taps > 0; }});
    }

    // Set before the constructor's body runs, which already needs it.
    Node* walker = add<Node>();
    int taps = 0;
};

class DirectorTest : public Stage {
protected:
    explicit DirectorTest(bool waitForPictures = true) : Stage({1280, 768}, waitForPictures) {}

    // The scene owns the walker that is returned, so the pointer is good only until that scene is
    // freed.
    Walker* replace(std::optional<Transition> transition = {}) {
        auto next = makeNode<Scene>();
        auto* walker = next->add<Walker>();
        director().replaceScene(next, transition);
        return walker;
    }

    static void tap() {
        input().touchDown(0, {1, 1});
        input().touchUp(0, {1, 1});
    }
};

TEST_F(DirectorTest, ASceneMayReplaceItselfFromACallbackAndIsThenFreed) {
    // A weak pointer, so that the test itself does not keep the scene alive.
    const std::weak_ptr<Node> old = scene().shared_from_this();
    bool finished = false;
    // The second call belongs to the scene that the first has just replaced. It must still run,
    // and find its scene alive.
    scene().run(sequence(call([&] { replace(); }), call([&] { finished = !old.expired(); })));
    frame();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(old.expired());
    EXPECT_THAT(noted("scene"), testing::ElementsAre(testing::EndsWith("Walker")));
}

TEST_F(DirectorTest, ACoveredOrPausedSceneStandsStillAndPoppingTheLastEndsTheGame) {
    Walker* below = replace();
    pass(1s);
    director().pushScene(makeNode<Scene>());
    pass(1s);
    tap();
    director().popScene();
    director().pause();
    pass(1s);
    director().resume();
    pass(1s);
    tap();
    // Of four seconds only the first and the last count, 2 x 60 = 120. The scene was covered in
    // the second and paused in the third, and the tap made while it was covered is lost.
    EXPECT_THAT(below->walker->position(), IsAt(120, 0));
    EXPECT_EQ(below->taps, 1);

    director().popScene();
    frame();
    // No scene is left to take this tap, which must do no harm. The walker may be gone by now, so
    // it is not looked at again.
    tap();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(colorAt({1, 1}), kBlack);
}

TEST_F(DirectorTest, DuringATransitionActionsRunButInputIsOffUntilItEnds) {
    Walker* outgoing = replace();
    frame();
    Walker* incoming = replace(fade(1s));
    pass(0.5s);
    tap();
    EXPECT_EQ(outgoing->taps + incoming->taps, 0);
    EXPECT_THAT(incoming->walker->position(), IsAt(30, 0));

    // Input switched off by the game during the transition is on again once the transition ends,
    // as the tap below shows.
    input().setEnabled(false);
    pass(0.5s);
    tap();
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(incoming->taps, 1);
}

TEST_F(DirectorTest, AChangeDuringATransitionLeavesOnlyTheLastScene) {
    replace();
    frame();
    const int oneScene = Node::liveCount();
    replace(roundFade(1s));
    pass(0.3s);
    replace(fade(1s));
    // The scene asked for just before is dropped without ever being shown. Had it, or the
    // interrupted transition, left a node behind, the live count would exceed that of one scene.
    Walker* last = replace(fade(0.5s));
    pass(0.5s);
    tap();
    EXPECT_EQ(last->taps, 1);
    EXPECT_EQ(Node::liveCount(), oneScene);
}

TEST_F(DirectorTest, AFadeGoesThroughBlack) {
    replace()->setColor({255, 0, 0});
    frame();
    replace(fade(1s))->setColor({0, 0, 255});
    // One colour for each quarter of the second: red at half strength, black in the middle, blue
    // at half strength, then full blue.
    for (const Color color : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}, Color{0, 0, 255}}) {
        pass(0.25s);
        EXPECT_THAT(colorAt({100, 100}), LooksLike(color));
    }
}

TEST_F(DirectorTest, ARoundFadeIsRoundInAWideWindowAndClosesFully) {
    replace();
    frame();
    replace(roundFade(1s));
    pass(0.3s);
    const Image shot = engine_.screenshot();
    int height = 0;
    for (int y = 0; y < shot.height(); ++y) height += shot.at(640, y) == kWhite;
    // The window measures about 1493 from corner to corner. A hole that starts that wide and
    // closes in 0.5 s has 40 percent left after 0.3 s, about 597.
    EXPECT_NEAR(height, 600, 20);
    // The middle row shows as much white as the middle column, so the hole is a circle and not
    // stretched to the window's shape.
    EXPECT_NEAR(std::ranges::count(shot.row(384), kWhite), height, 2);

    pass(0.2s);
    const Image closed = engine_.screenshot();
    EXPECT_EQ(std::ranges::count(closed.pixels(), kBlack), 1280 * 768);
}

/// Keeps every worker busy until it is let go, so that no picture comes meanwhile.
/// Pictures come when the workers have them, as for a player.
class WaitingDirectorTest : public DirectorTest {
protected:
    static constexpr Color kRed{255, 0, 0};

    WaitingDirectorTest() : DirectorTest(false) { addImage("red.png", Image({64, 64}, kRed)); }

    Walker* replaceWithPicture(std::optional<Transition> transition) {
        auto next = makeNode<Scene>();
        auto* walker = next->add<Walker>();
        walker->add<Sprite>("red.png")->setPosition({640, 384});
        director().replaceScene(next, transition);
        return walker;
    }

    // Built before the constructor's body runs, so the workers are held from the start, until a
    // test calls release.
    BusyWorkers busy_{engine_.workers};
};

TEST_F(WaitingDirectorTest, TheCoverStaysClosedWithBothScenesStillUntilThePicturesAreIn) {
    Walker* outgoing = replace();
    frame();
    Walker* incoming = replaceWithPicture(roundFade(1s));
    pass(2s);
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(colorAt({640, 384}), kBlack);
    // Both scenes move for the half second that the cover takes to close, which is 30, and then
    // stand for the remaining 1.5 s. The outgoing one has 1 more from the frame before the change.
    EXPECT_THAT(incoming->walker->position(), IsAt(30, 0));
    EXPECT_THAT(outgoing->walker->position(), IsAt(31, 0));

    busy_.release();
    textures().finishLoading();
    pass(0.5s);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_THAT(incoming->walker->position(), IsAt(60, 0));
    EXPECT_EQ(colorAt({640, 384}), kRed);
}

TEST_F(WaitingDirectorTest, WithoutACoverTheOutgoingSceneRunsWithoutInputUntilThePicturesAreIn) {
    Walker* outgoing = replace();
    frame();
    Walker* incoming = replaceWithPicture({});
    pass(1s);
    tap();
    EXPECT_EQ(director().runningScene(), outgoing->parent());
    // One frame gives 1 and the full second 60: with no cover to hide it, the outgoing scene does
    // not stop while it waits.
    EXPECT_THAT(outgoing->walker->position(), IsAt(61, 0));
    EXPECT_EQ(outgoing->taps, 0);

    busy_.release();
    textures().finishLoading();
    frame();
    EXPECT_EQ(director().runningScene(), incoming->parent());
    tap();
    EXPECT_EQ(incoming->taps, 1);
    EXPECT_EQ(colorAt({640, 384}), kRed);
}

TEST_F(WaitingDirectorTest, TheFrameThatBuildsASceneLeavesItsPicturesToTheNext) {
    busy_.release();
    replace();
    frame();
    replaceWithPicture(roundFade(1s));
    const auto picture = textures().load("red.png");
    picture->storedArea();  // waits for the worker, and uploads nothing
    frame();
    // The picture is decoded by now, so only the upload can be outstanding. The frame that builds
    // the scene leaves it to the next one.
    EXPECT_FALSE(picture->isReady());
    frame();
    EXPECT_TRUE(picture->isReady());
}

}  // namespace
}  // namespace engine
