/*
 * Plays the hair style picker of level 14 by taps and reads the outcome from the scene name, the
 * saved WhichHairStyle and the sounds. The fixture taps the arrows at fixed places in the layer
 * but finds thumbnails by file name, so a test turns to the right page first. A turn takes time:
 * tests wait after it, except where a tap in mid-turn is the point.
 */
#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using namespace testing;

class StyleChoice : public Playthrough {
protected:
    void open() { level(14); }
    void turnForward() { tap(inLayer({954, 420})); }
    void turnBack() { tap(inLayer({70, 420})); }

    Names shownThumbnails() {
        Names files;
        for (int style = 1; style <= 10; ++style)
            if (const auto file = fmt::format("hairselection_{}.png", style); shows(file)) files.push_back(file);
        return files;
    }
};

TEST_F(StyleChoice, EachThumbnailOpensItsBoard) {
    for (int style = 1; style <= 10; ++style) {
        open();
        // Four thumbnails make a page: style 4 needs 3 / 4 = 0 turns, style 5 needs 1 and style 10
        // needs 2.
        for (int page = 0; page < (style - 1) / 4; ++page) turnForward();
        wait(1.1s);
        if (style % 4 == 1) shot(fmt::format("styles_from_{}", style));
        tap(fmt::format("hairselection_{}.png", style));
        tap("SettingLevel.png");
        EXPECT_NEAR(waitForScene(fmt::format("HairDesign{}", style)).count(), 1.5, 0.1);
        EXPECT_EQ(state().WhichHairStyle, style);
    }
}

TEST_F(StyleChoice, ThePagesEndAtBothSides) {
    open();
    // Two turns reach the last page, so the third must change nothing.
    for (int turn = 0; turn < 3; ++turn) turnForward();
    wait(1.1s);
    EXPECT_THAT(shownThumbnails(), ElementsAre("hairselection_9.png", "hairselection_10.png"));
    for (int turn = 0; turn < 3; ++turn) turnBack();
    wait(1.1s);
    EXPECT_THAT(shownThumbnails(), ElementsAre("hairselection_1.png", "hairselection_2.png", "hairselection_3.png",
                                               "hairselection_4.png"));
    // Six taps on the arrows give four sounds, two each way; the tap past either end stays silent.
    EXPECT_THAT(takeSounds(), Contains("common pick.mp3").Times(4));
}

TEST_F(StyleChoice, ASlotThatFoldsAwayIsNotHit) {
    open();
    turnForward();
    wait(1.1s);
    turnForward();
    tap("hairselection_7.png");
    tap("hairselection_8.png");
    // There is no wait after the second turn, so 5 to 8 are still folding. The places of 7 and 8
    // have no successor on the last page, while 6 shares the second slot with 10, which is what
    // opens.
    tap("hairselection_6.png");
    waitForScene("HairDesign10", 2s);
}

TEST_F(StyleChoice, OnlyTheLevelButtonLeaves) {
    open();
    wait(2.1s);
    EXPECT_THAT(takeSounds(), ElementsAre("Select a trendy hair style.mp3"));
    back();
    tap(inLayer({950, 702}));
    tap(inLayer({72, 600}));
    wait(15.1s);
    // Exactly one sound in the whole wait shows that neither the back key nor the two taps beside
    // the buttons were answered.
    EXPECT_THAT(takeSounds(), ElementsAre(StartsWith("hey ")));

    tap("SettingLevel.png");
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 1.1, 0.06);
    EXPECT_EQ(state().RunningLevel, 14);
}

TEST_F(StyleChoice, TheTappedThumbnailOpensWhateverAHandRestsOn) {
    struct Case {
        std::string_view restsOn;
        int page;
        /// In the layer.
        Point palm;
        int tapped;
    };
    const Case cases[] = {
        {"another thumbnail", 0, {315, 572}, 3}, {"another thumbnail", 0, {318, 276}, 2},
        {"another thumbnail", 1, {699, 572}, 5}, {"the next arrow", 0, {954, 420}, 2},
        {"the back arrow", 1, {70, 420}, 8},     {"the level button", 0, {72, 702}, 4},
    };
    for (const auto& [restsOn, page, palm, tapped] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", restsOn, tapped));
        open();
        for (int turn = 0; turn < page; ++turn) turnForward();
        wait(1.1s);
        // The hand lands first and lifts last, as one that holds the tablet does.
        Palm hand(game_);
        hand.land(inLayer(palm));
        hand.drift();
        wait(0.2s);
        tap(fmt::format("hairselection_{}.png", tapped));
        hand.drift();
        wait(0.6s);
        hand.lift();
        // The hand lifts 0.6 s after the tap, before the board opens; 0.6 s + 1.2 s = 1.8 s then
        // outlasts the 1.5 s change.
        wait(1.2s);
        EXPECT_EQ(sceneName(), fmt::format("HairDesign{}", tapped));
        EXPECT_EQ(state().WhichHairStyle, tapped);
    }
}

}  // namespace
}  // namespace wedding
