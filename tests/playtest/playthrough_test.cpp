/*
 * Checks the fixture that other tests use to play the game: how it cuts a drag into moves, which
 * nodes it finds, and what it does to a running transition when told to go straight to a scene.
 * The cases put hand-made nodes into the layer of a real scene and compare what the fixture
 * reports with their known places. The last one runs a small test inside itself, to see that a
 * missing picture makes it fail.
 */
#include "support/playthrough.h"

#include <gtest/gtest-spi.h>

#include <stdexcept>

namespace wedding {
namespace {

using testing::ElementsAre;

TEST_F(Playthrough, DragsInSmallMovesAndEndsExactlyOnTheLastPoint) {
    scene("LevelScreen");
    std::vector<Point> moves;
    Point end;
    layer().add<Node>()->listen(TouchListener{.onBegan = [](const Touch&) { return true; },
                                              .onMoved = [&](const Touch& touch) { moves.push_back(touch.location); },
                                              .onEnded = [&](const Touch& touch) { end = touch.location; }});
    drag({{1, 1}, {21, 1}, {21, 16}});
    // The 20 units across become two moves of 10 and the 15 up two of 7.5, so the corner itself is
    // touched.
    EXPECT_THAT(moves, ElementsAre(IsAt(11, 1), IsAt(21, 1), IsAt(21, 8.5f), IsAt(21, 16)));
    EXPECT_EQ(end, Point(21, 16));
}

TEST_F(Playthrough, FindsTheNodeThatAChildWouldSee) {
    scene("LevelScreen");
    const auto skipAt = [&](Point position) {
        Sprite* sprite = layer().add<Sprite>("Skip.png");
        sprite->setPosition(position);
        return sprite;
    };
    Sprite* seen = skipAt({612, 100});
    skipAt({300, 300})->setVisible(false);
    skipAt({300, 300})->setOpacity(0);
    skipAt({3000, 300});

    EXPECT_EQ(&node("Sk*.png"), seen);
    // The answer is a place in the world, where the layer's 612 is 592.
    EXPECT_THAT(at("Skip.png"), IsAt(592, 100));
    EXPECT_TRUE(shows("Skip.png"));
    seen->setScale(0);
    EXPECT_FALSE(shows("Skip.png"));
    EXPECT_THROW(node("Skip"), std::runtime_error);
    EXPECT_THROW(waitForScene("MainScreen", 1s), std::runtime_error);
}

TEST_F(Playthrough, GoingStraightToASceneCutsATransitionShortAndTurnsInputOn) {
    scene("LevelScreen");
    director().replaceScene(makeNode<Scene>(), fade(5s));
    input().setEnabled(false);
    frame();
    scene("IntroductionPopup");
    EXPECT_TRUE(input().isEnabled());
    EXPECT_EQ(sceneName(), "IntroductionPopup");
    EXPECT_THAT(events("scene"), ElementsAre("SplashScreen", "LevelScreen", "IntroductionPopup"));
}

TEST(PlaythroughFixture, FailsATestInWhichAnAssetWasMissing) {
    struct Careless : Playthrough {
        void TestBody() override { makeNode<Sprite>("no such picture.png"); }
    };
    EXPECT_NONFATAL_FAILURE(Careless().TestBody(), "no such picture.png");
}

}  // namespace
}  // namespace wedding
