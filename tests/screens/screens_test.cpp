/*
 * Walks through the splash, main, level, card and loading scenes and checks their timing, sounds,
 * links and guards against early or repeated taps. Most tests jump straight to a scene, set the
 * shared state that it reads, and measure with `waitForScene` how long it takes to move on.
 * Expectations on `events` look at the whole log of a kind, while those on `takeEvents` and
 * `takeSounds` look only at what came since the last take. The tests beside a palm repeat taps
 * with a second finger resting elsewhere and expect the same outcome as without it.
 */
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/label.h"
#include "screens/introductions.h"
#include "support/playthrough.h"
#include "support/taps_beside_a_palm.h"

namespace wedding {
namespace {

using namespace testing;
using Screens = Playthrough;

TEST_F(Screens, FromTheSplashThroughAllPagesToACardAndItsSkip) {
    launch();
    shot("splash");
    EXPECT_NEAR(waitForScene("MainScreen").count(), 1, 0.05);
    wait(4s);
    shot("main");
    EXPECT_THAT(takeSounds(), ElementsAre("Corvanta Part - 1.mp3"));

    tap("mainscrnPlaybtn.png");
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 0.9, 0.06);
    wait(2s);
    shot("levels_1");
    for (const int page : {1, 2}) {
        tap("lvlScreennext.png");
        // Lets the page come to rest, since the level screen ignores taps while a page moves.
        wait(1.1s);
        shot(fmt::format("levels_{}", page + 1));
        // Each page starts five thumbnails further on: page 1 with 5 * 1 + 1 = 6, page 2 with 11.
        EXPECT_TRUE(shows(fmt::format("lvlScreen{}.png", 5 * page + 1)));
    }
    EXPECT_THAT(events("music"), ElementsAre("main screen.mp3", "level screen.mp3"));

    tap("lvlScreen12.png");
    EXPECT_EQ(state().RunningLevel, 12);
    EXPECT_NEAR(waitForScene("IntroductionPopup").count(), 1.5, 0.06);
    shot("card");
    EXPECT_TRUE(showsText("Traditionally, a doli*"));
    EXPECT_THAT(playingSounds(), ElementsAre("DolliDecoaraionStory.mp3"));

    tap("Skip.png");
    // Only the button's sound is left, so skipping has to cut the narration off at once.
    EXPECT_THAT(playingSounds(), ElementsAre("Other button.mp3"));
    EXPECT_NEAR(waitForScene("DolliDecoration").count(), 1.3, 0.06);
}

TEST_F(Screens, TheTitleAndTheBrideAnswerATapOnlyWhenTheyAreReady) {
    scene("MainScreen");
    wait(2s);
    takeSounds();
    const Point title{750, 570};
    // Too early: the third piece of the title is not fully in until 2.0 + 0.6 + 0.3 = 2.9 s, so
    // this tap must add no sound.
    tap(title);
    tap("main.json");
    // The bride is still busy with the first tap, so the second must not start the animation or
    // its sound again.
    tap("main.json");
    EXPECT_THAT(takeSounds(), ElementsAre("Look_smile.mp3"));
    EXPECT_THAT(node<SkeletonAnimation>("main.json").playingAnimations(), ElementsAre("Look_smile"));

    wait(20s);
    EXPECT_THAT(node<SkeletonAnimation>("main.json").playingAnimations(),
                ElementsAre(AnyOf("Idle", "Idle_EB", "Happy")));
    tap(title);
    tap(title);
    tap("main.json");
    EXPECT_THAT(takeSounds(), ElementsAre("Corvanta Part - 1.mp3", "Look_smile.mp3"));
}

TEST_F(Screens, EachTitlePieceWaitsForItsTurnBeforeItBounces) {
    // Piece k pops in from 2.0 + 0.3 k s; a tap on the title blinks it from 0.2 + 0.3 k s. Until then it is still.
    const auto watch = [&](Seconds length, const auto& check) {
        const Seconds start = time();
        while (time() - start < length) {
            for (int k = 0; k < 3; ++k) {
                const Node& piece = node(fmt::format("mainscrntitle0{}.png", k + 1));
                check(piece, (time() - start).count() - 0.3 * k, k);
            }
            frame();
        }
    };
    const double frameTime = 1.0 / 60;

    scene("MainScreen");
    // Runs past 2.9 s, when the last piece has arrived. Between the two limits a piece is moving,
    // and nothing is expected of it.
    watch(3.5s, [&](const Node& piece, double since, int k) {
        if (since < 2.0 - frameTime) {
            EXPECT_THAT(piece.scale(), IsAt(0, 0)) << "piece " << k + 1 << " at " << since;
        }
        if (since > 2.3 + frameTime) {
            EXPECT_THAT(piece.scale(), IsAt(1, 1)) << "piece " << k + 1 << " at " << since;
        }
    });
    shot("title");

    wait(1s);
    tap(Point{750, 570});
    watch(1.6s, [&](const Node& piece, double since, int k) {
        // The clock starts only after the frames that the tap itself takes, so a blink may begin a
        // little earlier on it. Hence two frames of slack here.
        if (since < 0.2 - 2 * frameTime) {
            EXPECT_EQ(piece.opacity(), 254) << "piece " << k + 1 << " at " << since;
        }
        // The opacity is 254 before the blink and 255 after it, so this check also proves that the
        // blink ran.
        if (since > 0.7 + frameTime) {
            EXPECT_EQ(piece.opacity(), 255) << "piece " << k + 1 << " at " << since;
        }
    });
}

TEST_F(Screens, PlayShowsAnAdOnlyIfTheJavaPartAskedForOne) {
    scene("MainScreen");
    back();
    wait(1s);
    back();
    // Counted over the whole log: two presses of back, a second apart, may leave only one such
    // call.
    EXPECT_THAT(events("java"), Contains("getInstance").Times(1));

    callback("isshowFullAdAtLevelScreenFromService", {"true"});
    tap("mainscrnPlaybtn.png");
    // Without the callback, the same button takes 0.9 s, as the first test measures.
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 0.4, 0.06);
    EXPECT_THAT(events("java"), Contains("showInterstitialAd").Times(1));
}

TEST_F(Screens, TheLevelScreenKeepsItsPageUntilTheMainScreenOpens) {
    scene("LevelScreen");
    tap("lvlScreennext.png");
    EXPECT_EQ(state().lyrPagecount, 0) << "it is guarded at first";
    wait(2s);
    // There is no page before the first, so this tap changes nothing and does not hold up the next
    // one.
    tap("lvlScreenback.png");
    tap("lvlScreennext.png");
    tap("lvlScreennext.png");
    EXPECT_EQ(state().lyrPagecount, 1) << "no tap counts while a page moves";
    // The first turn reaches page 2, the last. The second has nowhere to go and must leave the
    // page as it is.
    for (int turn = 0; turn < 2; ++turn) {
        wait(1s);
        tap("lvlScreennext.png");
    }

    scene("LevelScreen");
    // Two pages of 1144 to the left, so the screen was rebuilt on the page that was left.
    EXPECT_THAT(node("lvlScreen1.png").parent()->position(), IsAt(-2288, 0));
    EXPECT_EQ(node("lvlScreenback.png").opacity(), 255);
    // The button is dimmed because no page follows.
    EXPECT_EQ(node("lvlScreennext.png").opacity(), 180);

    wait(2s);
    tap("settingHome.png");
    waitForScene("MainScreen");
    // Passing through the main screen has to forget the page, so the first thumbnail is in view
    // again.
    scene("LevelScreen");
    EXPECT_TRUE(shows("lvlScreen1.png"));
    wait(1s);
    back();
    EXPECT_NEAR(waitForScene("MainScreen").count(), 1, 0.05);
}

using ScreensBesideAPalm = TapsBesideAPalm;

TEST_F(ScreensBesideAPalm, OnlyTheTappedThumbnailOpensWhateverThePalmRestsOn) {
    const struct {
        int page;
        const char* palm;
        const char* tapped;
        int level;
    } cases[] = {
        {0, "lvlScreen1.png", "lvlScreen5.png", 5},    {0, "lvlScreen3.png", "lvlScreen2.png", 2},
        {1, "lvlScreen6.png", "lvlScreen9.png", 9},    {0, "lvlScreennext.png", "lvlScreen4.png", 4},
        {1, "lvlScreenback.png", "lvlScreen7.png", 7}, {0, "settingHome.png", "lvlScreen3.png", 3},
        {2, "lvlScreen13.png", "lvlScreen12.png", 12},
    };
    // Gives the sequel's thumbnail something to open, so that a palm that did set it off would
    // leave a trace in the log.
    settings().setString("SequelStoreUrl", "https://example.org/sequel");
    for (const auto& [page, palm, tapped, level] : cases) {
        for (const Lift lift : {Lift::AfterTheTaps, Lift::DuringTheLastTap}) {
            SCOPED_TRACE(fmt::format("palm on {}, tap on {}{}", palm, tapped,
                                     lift == Lift::DuringTheLastTap ? ", which the palm leaves first" : ""));
            const auto start = [&] {
                // The level screen restores its page from these two values, so they have to agree:
                // page 2 goes with -2288.
                state().lyrPagecount = page;
                state().LevelPosition = {-1144.f * static_cast<float>(page), 0};
                scene("LevelScreen");
                wait(2s);
            };
            const Sight alone = expectTheSameBesideAPalm({.start = start,
                                                          .palm = [&] { return at(palm); },
                                                          .taps = [&] { return Points{at(tapped)}; },
                                                          .lift = lift});
            EXPECT_EQ(alone.scene, "IntroductionPopup");
            // The play without the palm comes last, so the shared state is what that play left
            // behind.
            EXPECT_EQ(state().RunningLevel, level) << "after the play alone";
        }
    }
    EXPECT_THAT(events("url"), IsEmpty()) << "the sequel's thumbnail opens nothing under a palm";
}

TEST_F(ScreensBesideAPalm, TheTitleAndTheCardAnswerOnlyTheTap) {
    const auto title = [this] {
        scene("MainScreen");
        wait(4.5s);
    };
    const auto card = [this] {
        // Level 12 picks the card whose text the palm rests on below, and it leads to
        // DolliDecoration.
        state().RunningLevel = 12;
        scene("IntroductionPopup");
        wait(1s);
    };
    const Case cases[] = {
        {"a palm on the music switch, and a tap on play",
         {title, spot("setting0.png"), tapOn("mainscrnPlaybtn.png")},
         "LevelScreen"},
        {"a palm on the voice switch, and a tap on the title",
         {title, spot("setting1.png"), tapOn("mainscrnTitleBackpart.png")},
         "MainScreen"},
        {"a palm on the bride, and a tap on the link",
         {title, spot("main.json"), [this] { return Points{at(nodeWithText("Privacy Policy"))}; }},
         "MainScreen"},
        {"a palm on the table, and a tap on play",
         {title, spot("mainscrntable.png"), tapOn("mainscrnPlaybtn.png")},
         "LevelScreen"},
        {"a palm on the card's text, and a tap on skip",
         {card, [this] { return at(nodeWithText("Traditionally*")); }, tapOn("Skip.png")},
         "DolliDecoration"},
    };
    expectEachBesideAPalm(cases);
}

TEST_F(Screens, LinksOpenWhatTheSettingsSayOnceForADoubleTap) {
    scene("MainScreen");
    tap(nodeWithText("Privacy Policy"));
    settings().setString("PrivacyPolicyUrl", "https://example.org/privacy");
    // The setting is read at the tap, so the new address counts at once. Five quick taps may add
    // only one entry to the log.
    for (int taps = 0; taps < 5; ++taps) tap(nodeWithText("Privacy Policy"));
    EXPECT_THAT(takeEvents("url"),
                ElementsAre(MatchesRegex("file:///.*/privacy-policy.html"), "https://example.org/privacy"));

    state().lyrPagecount = 2;
    state().LevelPosition = {-2288, 0};
    scene("LevelScreen");
    wait(2s);
    // No address is set yet, so this tap must open nothing. The list below would show it.
    tap("lvlScreen13.png");
    settings().setString("SequelStoreUrl", "https://example.org/sequel");
    tap("lvlScreen13.png");
    tap("lvlScreen13.png");
    EXPECT_THAT(takeEvents("url"), ElementsAre("https://example.org/sequel"));
}

TEST_F(Screens, TheMoreAppsButtonShowsOnceItMayAndHasAPicture) {
    // The file is there but cannot be decoded, which the fixture's destructor would otherwise
    // report as a damaged asset.
    allowMissing("notes.png");
    ASSERT_TRUE(files().write("notes.png", "no picture"));
    scene("MainScreen");
    const auto clicks = [&] {
        // Taps a fixed place rather than a node, because the button need not exist yet. Returns
        // only the clicks since the last call.
        tap(inLayer({60, 80}));
        return std::ranges::count(takeEvents("java"), "MoreAppBTNOnClickListenerF");
    };

    // A usable picture without permission is not enough, and neither is permission with an
    // unusable picture, as the next step shows.
    callback("getMorePath", {"Replay.png"});
    frame();
    EXPECT_EQ(clicks(), 0);
    callback("getMorePath", {"notes.png"});
    callback("isMoreAppShowFromService", {"true"});
    frame();
    EXPECT_EQ(clicks(), 0);
    callback("getMorePath", {"Replay.png"});
    frame();
    EXPECT_TRUE(shows("Replay.png"));
    EXPECT_EQ(clicks(), 1);
}

TEST_F(Screens, EveryCardsTextIsLegibleAndItsNarrationEndsInTime) {
    launch();
    for (int id = 1; id <= 25; ++id) {
        // The front of the navigation index chooses the card. The loop relies on an introduction
        // for each id from 1 to 25, since the result of the lookup is dereferenced unchecked.
        state().NavigationIndex.front() = id;
        scene("IntroductionPopup");
        const Introduction& introduction = *findIntroduction(id);
        // Long texts are shown smaller to fit, so this looks at the size on screen.
        EXPECT_GE(node<Label>().shownFontSize(), 28) << id;
        EXPECT_THAT(audio().lengthOf(introduction.narration), AllOf(Gt(3s), Le(introduction.length))) << id;
        if (id == 25) shot("longest_card");
    }
}

TEST_F(Screens, TheCardStartsTheLevelASecondAfterItsNarration) {
    state().RunningLevel = 12;
    scene("IntroductionPopup");
    EXPECT_THAT(playingSounds(), IsEmpty());
    // 0.8 s of silence, 13.89 s of narration and one more second make 15.69 s.
    EXPECT_NEAR(waitForScene("transition").count(), 0.8 + 13.89 + 1, 0.05);
}

TEST_F(Screens, TheLoadingSceneFillsItsBarAndMovesOn) {
    scene("LoadingScene");
    wait(1.5s);
    shot("loading");
    // 1.5 s have already passed, so the loading scene lasts about 2.7 s in all.
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 0.7 + 0.5, 0.05);
}

}  // namespace
}  // namespace wedding
