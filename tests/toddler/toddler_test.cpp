// A seeded monkey plays every scene. README.md says how to run it for longer.

#include <fmt/core.h>

#include "support/holdings.h"
#include "support/stage.h"
#include "toddler/playpen.h"

namespace toddler {
namespace {

using Toddler = testing::TestWithParam<std::string>;

// Compares what the game holds on the splash before and after the monkey's visits, so anything a
// scene leaves behind shows as a difference. A thousand events are asked for unless the
// environment says otherwise.
TEST_P(Toddler, BreaksNothing) {
    Playpen playpen({.assetDir = builtAssetDir()});
    // Must come before the play, as it is the measure for the second reading.
    const auto before = holdingsOnTheSplash(playpen.game());

    playpen.play(GetParam(), numberFromEnvironment("WEDDING_TODDLER_EVENTS", 1000));

    EXPECT_THAT(playpen.noted("missing"), testing::IsEmpty());
    EXPECT_EQ(holdingsOnTheSplash(playpen.game()), before);
    fmt::print("{}: {}\n", GetParam(), playpen.summary());
}

// As in the tests below, the comparison fails inside the playpen. The count is printed and not
// checked, so a scene that offers nothing passes with 0.
TEST_P(Toddler, AnswersBesideARestingHand) {
    Playpen playpen({.assetDir = builtAssetDir()});
    const int answered = playpen.tapBesideARestingHand(GetParam());
    // Checked after the visits, when the journal can hold what they noted.
    EXPECT_THAT(playpen.noted("missing"), testing::IsEmpty());
    fmt::print("{}: {} taps answered beside a resting hand\n", GetParam(), answered);
}

TEST_P(Toddler, CarriesBesideAWanderingHand) {
    Playpen playpen({.assetDir = builtAssetDir()});
    const int carries = playpen.carryBesideAWanderingHand(GetParam());
    EXPECT_THAT(playpen.noted("missing"), testing::IsEmpty());
    fmt::print("{}: {} carries beside a wandering hand\n", GetParam(), carries);
}

TEST_P(Toddler, PlaysAloneBesideAWanderingHand) {
    Playpen playpen({.assetDir = builtAssetDir()});
    const int plays = playpen.playBesideAWanderingHand(GetParam());
    EXPECT_THAT(playpen.noted("missing"), testing::IsEmpty());
    fmt::print("{}: {} plays beside a wandering hand\n", GetParam(), plays);
}

TEST_P(Toddler, RestsOnPicturesAndControlsBesideAPlay) {
    Playpen playpen({.assetDir = builtAssetDir()});
    const int rests = playpen.restOnPicturesAndControlsBesideAPlay(GetParam());
    EXPECT_THAT(playpen.noted("missing"), testing::IsEmpty());
    fmt::print("{}: {} plays beside a hand on pictures and controls\n", GetParam(), rests);
}

TEST_P(Toddler, RestsOnAStickerBesideACarry) {
    Playpen playpen({.assetDir = builtAssetDir()});
    const int rests = playpen.restOnAStickerBesideACarry(GetParam());
    EXPECT_THAT(playpen.noted("missing"), testing::IsEmpty());
    fmt::print("{}: {} carries beside a hand on a sticker\n", GetParam(), rests);
}

// Has its own playpen, like the other tests, so no game or journal is carried over from one to the
// next.
TEST_P(Toddler, RestsOnAControlBesideATap) {
    Playpen playpen({.assetDir = builtAssetDir()});
    const int rests = playpen.restOnAControlBesideATap(GetParam());
    EXPECT_THAT(playpen.noted("missing"), testing::IsEmpty());
    fmt::print("{}: {} taps beside a hand on a control\n", GetParam(), rests);
}

// Makes one instance of each test for each scene and names it after the scene's class. GoogleTest
// needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Toddler, testing::ValuesIn(everyScene()), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace toddler
