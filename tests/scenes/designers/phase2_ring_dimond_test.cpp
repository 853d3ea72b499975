/*
 * Plays the ring colouring scene by touch and checks what shows, what sounds and what is saved.
 * Three layers lie one over the other: ringCategory(2) opens the close-up of the diamond,
 * diamondCategory(5) opens the brush popup over that, and done() closes the upper one, or sets off
 * the burst when only the ring is there. Controls are looked for in the top layer alone, so one
 * and the same call presses another button once a layer has opened. The palm tests run a play
 * twice, with and without a resting hand, and compare how both end.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"
#include "scenes/designers/ring/phase2_dimond_zoom.h"
#include "scenes/designers/ring/phase2_pencile_view.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kPraise[] = "wow! Ring looks very beautiful.mp3";
constexpr char kHeart[] = "p2_Dimond__sticker_01 (1).png";
/// Places in the layer: a new sticker, and the same spot of the centre diamond once that is in the ring.
constexpr Point kNewSticker{520, 375};
constexpr Point kOnTheDiamond{541, 614};
/// Each run beside a palm and alone has two seconds to settle, and its pixels are compared too, for the paint that
/// shows in them alone.
constexpr Ending kSettledAndDrawn{.settle = 2s, .pixels = true};

bool isRed(Color color) {
    // Red must stand well above the other two: white fails, as 255 is not above 255 + 50, while
    // the brush's (240, 4, 0) passes.
    return color.r > 190 && color.r > color.g + 50 && color.r > color.b + 50;
}

class RingColouring : public Playthrough {
protected:
    void start(int shape = 1) {
        // Set before the scene is entered, which picks its ring by this number: 3 shows
        // p2_Ring_03ring-back-part.png and 0 shows no ring.
        state().p2_RingNo = shape;
        scene("Phase2_RingDimond");
        wait(0.6s);
    }

    Phase2_DimondZoom& closeUp() { return node<Phase2_DimondZoom>(); }
    Phase2_PencileView& popup() { return node<Phase2_PencileView>(); }
    /// The three layers use many of the same pictures.
    Node& top() { return popup().isOpen() ? popup() : closeUp().isOpen() ? closeUp() : layer(); }
    // Keeps only direct children of the top layer, in the order in which nodes() gave them.
    // Callers rely on that order: with one heart placed, the sticker comes first and the panel's
    // item last.
    std::vector<Node*> onTop(std::string_view file) {
        std::vector<Node*> found = nodes(file);
        std::erase_if(found, [&](const Node* node) { return node->parent() != &top(); });
        return found;
    }
    // The last match is the panel's item, even while stickers show the same picture. Without a
    // match the index wraps round and at() throws, so the test stops here and not at a wrong node.
    Node& control(std::string_view file) { return *onTop(file).at(onTop(file).size() - 1); }

    // The wait lets whatever the tap started, such as a layer opening, come to rest before the
    // next step looks for a control.
    void press(const Node& node) {
        tap(node);
        wait(1.1s);
    }
    void press(std::string_view file) { press(control(file)); }
    void ringCategory(int number) { press(node(fmt::format("p2_Ring_button-0{}.png", number))); }
    void diamondCategory(int number) { press(node(fmt::format("p2_Dimond__button0{}.png", number))); }
    void done() { press("SettingDone.png"); }
    void paintAcross(float y) { drag({inLayer({440, y}), inLayer({590, y})}); }

    /// Picks every item of the list on show, paging as needed.
    void pickAll(std::string_view files, int count, int perPage, const std::function<void(int)>& check = {}) {
        for (int number = 1; number <= count; ++number) {
            // A page is turned before each number that is one more than a multiple of perPage: 11
            // items by 4 turn it before 5 and before 9.
            if (number > 1 && number % perPage == 1) press("ringdown.png");
            press(fmt::format(fmt::runtime(files), number));
            if (check) check(number);
        }
        // Count must reach the end of the list, since on its last page the arrow down is dimmed to
        // 150 and the arrow up is not.
        EXPECT_EQ(control("ringUp.png").opacity(), 255);
        EXPECT_EQ(control("ringdown.png").opacity(), 150);
    }
    void expectShown(std::string_view files, int number) {
        EXPECT_TRUE(shows(fmt::format(fmt::runtime(files), number))) << files << number;
    }

    // Needs the close-up on top, for it leaves the sticker list on show and picks from it.
    Node& placeHeart() {
        diamondCategory(3);
        press(kHeart);
        // Stickers lie under the panel.
        return *onTop(kHeart).front();
    }
    long timesHeard(std::string_view file) { return std::ranges::count(sounds(), file); }
};

TEST_F(RingColouring, IsPlayedToItsEnd) {
    start(3);
    shot("start");
    pickAll("p2_Ring_color-01 ({}).png", 11, 4);
    EXPECT_EQ(node("p2_Ring_03ring-back-part.png").color(), (Color{209, 209, 209}));
    ringCategory(3);
    pickAll("p2_Ring_dimond_Mid_{}.png", 10, 5, [&](int n) { expectShown("p2_Ring_dimond_Mid_Use_{}.png", n); });
    ringCategory(4);
    pickAll("p2_Ring_dimond_Small_{}.png", 10, 5, [&](int n) { expectShown("p2_Ring_dimond_Small_Use_{}.png", n); });
    // No praise may come before the ring is left for the close-up. The loop near the end still
    // counts one, so no later step repeats it.
    EXPECT_EQ(timesHeard(kPraise), 0);

    ringCategory(2);
    EXPECT_EQ(timesHeard(kPraise), 1);
    pickAll("p2_Dimond_panel_{}.png", 10, 5, [&](int n) { EXPECT_EQ(state().p2_DimondNo, n); });
    diamondCategory(2);
    pickAll("p2_Ring_color-01 ({}).png", 10, 5);
    diamondCategory(4);
    pickAll("p2_Dimond_Pattern_{}.png", 10, 5, [&](int n) { expectShown("p2_Dimond__pattern-{}.png", n); });
    diamondCategory(5);
    pickAll("p2_Paint_BrushPanel_{}.png", 13, 5);
    // The last brush that pickAll() takes is number 13, so this is the colour it leaves.
    EXPECT_EQ(node("p1_fire3.png").color(), (Color{222, 87, 255}));
    paintAcross(400);
    // This closes the popup only. The done() after the stickers closes the close-up, and after
    // that all three pictures must be on disk.
    done();
    diamondCategory(3);
    pickAll("p2_Dimond__sticker_01 ({}).png", 15, 5);
    done();
    shot("finished");

    EXPECT_TRUE(shows("p2_Ring_10middle-diamond-up-part.png"));
    for (const auto* line : {"select your favourite color.mp3", "pick some cool stickers.mp3", kPraise})
        EXPECT_EQ(timesHeard(line), 1) << line;
    for (const auto* file : {"DimondViewIMG.png", "PencileViewIMG.png", "DParentViewIMG.png"})
        EXPECT_TRUE(files().exists(file)) << file;
    tap(control("SettingLevel.png"));
    waitForScene("LevelScreen");
}

TEST_F(RingColouring, EveryShapeOfRingAndDiamondHasItsPictures) {
    // Starting is the whole check here, because the fixture fails a test in which a picture was
    // missing.
    for (int shape = 1; shape <= 6; ++shape) start(shape);
    for (int shape = 1; shape <= 10; ++shape)
        for (const auto* part : {"back", "up"})
            EXPECT_TRUE(files().exists(fmt::format("p2_Ring_{}middle-diamond-{}-part.png", shape, part)));
}

TEST_F(RingColouring, WithoutARingAColourTintsNothing) {
    start(0);
    press("p2_Ring_color-01 (3).png");
    ringCategory(2);
    EXPECT_THAT(nodes("*ring-back-part.png"), IsEmpty());
    EXPECT_THAT(nodes("p2_Dimond__ring.png"), IsEmpty());
}

TEST_F(RingColouring, DoneBurstsAtAnyTimeButDoesNotPraise) {
    start();
    // Drops the sounds of the scene's entry, so that the list below holds only what done() caused.
    takeSounds();
    done();
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", "PhaseCompleteParticle.mp3"));

    // Leaving just before the cue's last step must not leave input off.
    wait(4.8s);
    // With the 1.1 s inside done(), this comes 5.9 s after the burst was asked for.
    tap(control("SettingLevel.png"));
    waitForScene("LevelScreen");
    EXPECT_TRUE(game_.engine().input.isEnabled());
}

TEST_F(RingColouring, OnlyTheTopLayerTakesTouches) {
    start();
    // The place is noted while the ring layer is on top. Later the same name would give the
    // close-up's own item instead of the covered one.
    const Point red = at(control("p2_Ring_color-01 (3).png"));
    ringCategory(2);
    tap(red);
    EXPECT_EQ(node("*ring-back-part.png").color(), kWhite);

    wait(0.6s);
    const Point levelButton = at(control("SettingLevel.png"));
    diamondCategory(5);
    tap(levelButton);
    // Leaves time for a change of scene to happen, had the covered button taken the tap.
    wait(2s);
    EXPECT_EQ(sceneName(), "Phase2_RingDimond");
}

TEST_F(RingColouring, AfterTheCloseUpTheArrowsPageNothingUntilAListIsChosen) {
    start();
    ringCategory(2);
    done();
    press("ringdown.png");
    // Both still at full opacity means that no list is set up for paging. Choosing one puts it on
    // its first page, where the arrow up is dimmed to 150.
    EXPECT_EQ(control("p2_Ring_color-01 (1).png").opacity(), 255);
    EXPECT_EQ(control("ringUp.png").opacity(), 255);
    ringCategory(1);
    EXPECT_EQ(control("ringUp.png").opacity(), 150);
}

TEST_F(RingColouring, TheDiamondShowsThroughTheBoxAfterEveryClosing) {
    start();
    ringCategory(2);
    done();
    wait(3s);
    // Without a colour the spot is not red, so the red after the second closing can only come from
    // the colour picked in between.
    EXPECT_FALSE(isRed(colorAt(inLayer(kOnTheDiamond))));

    ringCategory(2);
    diamondCategory(2);
    press("p2_Ring_color-01 (3).png");
    done();
    wait(3s);
    EXPECT_TRUE(isRed(colorAt(inLayer(kOnTheDiamond))));
}

TEST_F(RingColouring, AReplayStartsWithTheFirstDiamond) {
    start();
    ringCategory(2);
    // This pick sets p2_DimondNo to 4, which must not carry over into the next visit.
    press("p2_Dimond_panel_4.png");
    scene("Phase2_RingDimond");
    wait(0.6s);
    ringCategory(2);
    done();
    EXPECT_TRUE(shows("p2_Ring_1middle-diamond-up-part.png"));
}

TEST_F(RingColouring, TheFirstStickerIsHeldAndSavedAfterTheBrushPopup) {
    start();
    ringCategory(2);
    diamondCategory(5);
    done();
    const Node& heart = placeHeart();
    drag({at(heart), at(heart) + Point{20, 0}});
    EXPECT_NEAR(heart.position().x, kNewSticker.x + 20, 0.01);
    done();
    // Rows of the saved picture count from the top and places in the layer from the bottom, hence
    // 768 - 375. The column is the new sticker's 520 plus the 20 it was dragged.
    EXPECT_TRUE(isRed(textures().loadImage("DParentViewIMG.png")->at(540, 768 - 375)));
}

TEST_F(RingColouring, AFailedSaveStillShowsThePictureJustMade) {
    start();
    ringCategory(2);
    // A folder with something in it now bears each picture's name, so that no file can be written
    // there.
    for (const auto* file : {"DimondViewIMG.png", "PencileViewIMG.png", "DParentViewIMG.png"})
        std::filesystem::create_directories(files().writablePath(file) + "/in the way");
    diamondCategory(5);
    press("p2_Paint_BrushPanel_3.png");
    paintAcross(443);
    // Capturing must start before the first closing, as the saves happen while the layers close:
    // the popup first, then the close-up.
    testing::internal::CaptureStderr();
    done();
    done();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("DParentViewIMG.png"));
    wait(3s);
    // The files cannot supply this red, so it has to come from the picture still in memory.
    EXPECT_TRUE(isRed(colorAt(inLayer(kOnTheDiamond))));
}

TEST_F(RingColouring, StickersTurnAndPinchWithinLimitsAndGoWhenDraggedAway) {
    start();
    ringCategory(2);
    const Node& heart = placeHeart();
    const Point centre = at(heart);
    down(centre);
    // Beside it, within its own size.
    down(centre + Point{-80, 0}, 1);
    EXPECT_EQ(heart.z(), 3);

    struct Step {
        Point second;
        float rotation, scale;
    };
    // All steps belong to one gesture, the first finger staying at the centre. The second landed
    // 80 away, so 64 gives a scale of 64 / 80 = 0.8 with no turn. Back at 80 and out at 104 the
    // scale is 1, so spreading further does not enlarge. The turn follows the side on which the
    // second finger lies: 90 on the left, 180 above, -90 on the right.
    for (const auto& [second, rotation, scale] :
         {Step{{-64, 0}, 0, 0.8f}, Step{{-80, 0}, 90, 1}, Step{{0, 104}, 180, 1}, Step{{48, 0}, -90, 1}}) {
        move(centre + second, 1);
        EXPECT_NEAR(heart.rotation(), rotation, 0.01);
        EXPECT_NEAR(heart.scale().x, scale, 0.001);
    }
    up(1);
    up();
    EXPECT_EQ(heart.z(), 2);

    down(centre);
    move(centre + Point{0, 124});
    // Two are the sticker and the panel's item. At 124 above its place the sticker is still there;
    // at 160 only the item is left, and `heart` must not be used any more.
    EXPECT_EQ(onTop(kHeart).size(), 2);
    slide({centre + Point{0, 160}});
    EXPECT_EQ(onTop(kHeart).size(), 1);
}

TEST_F(RingColouring, AHandRestingInACornerNeitherTurnsNorShrinksADraggedSticker) {
    constexpr Point kCorner{1010.5f, 10.5f};
    start();
    ringCategory(2);
    const Node& heart = placeHeart();
    Palm palm(game_);
    // The palm is down before the sticker is taken up, and far from it, unlike the second finger
    // of a pinch, which lands within the sticker's size.
    palm.land(kCorner);
    carryBesideAPalm(heart, palm);
    up();
}

TEST_F(RingColouring, APalmOnTheRingScenesButtonsLeavesTheChoiceToTheChild) {
    for (const auto* button : {"SettingDone.png", "p2_Ring_button-04.png"}) {
        const auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& palm) {
                // The play runs twice, so it has to enter the scene itself, or the second run
                // would begin with the first one's colours.
                start();
                palm.land(at(button));
                palm.drift(4);
                press("p2_Ring_color-01 (3).png");
                palm.lift();
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone)) << button;
        // Two plays in which nothing happened would look alike too, so this shows that the colour
        // was really taken.
        EXPECT_THAT(alone.shown, Contains(AllOf(StartsWith("p2_Ring_01ring-back-part.png "), EndsWith("(255, 0, 0)"))))
            << button;
        EXPECT_THAT(alone.events, Not(Contains("effect PhaseCompleteParticle.mp3"))) << button;
    }
}

// The first heart lies beside the second, within reach of a turn of it.
TEST_F(RingColouring, ACarriedStickerKeepsToItsFingerWhateverAPalmRestsOn) {
    for (const auto* spot : {"the other sticker", "SettingDone.png", "p2_Dimond__button01.png", "ringdown.png"}) {
        const auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& palm) {
                start();
                ringCategory(2);
                Node& first = placeHeart();
                // Moves the first heart 48 aside, because the next one lands on the same spot and
                // would cover it.
                drag({at(first), at(first) - Point{48, 0}});
                press(kHeart);
                // Index 0 is the first heart, 1 the new one, and the panel's item comes last.
                const Point from = at(*onTop(kHeart).at(1));
                down(from);
                move(from + Point{10, 0});
                // The string_view makes this compare the text; two char pointers would be compared
                // by address.
                palm.land(std::string_view(spot) == "the other sticker" ? at(first) : at(spot));
                // Each step of the palm alternates with a move of 10, from 20 to 70, so that the
                // events of both fingers interleave. The last move, to 80, comes when the palm is
                // gone.
                for (int step = 2; step <= 7; ++step) {
                    palm.drift();
                    move(from + Point{10.f * static_cast<float>(step), 0});
                }
                palm.lift();
                move(from + Point{80, 0});
                up();
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone)) << spot;
        EXPECT_THAT(alone.shown, Contains(StartsWith("p2_Dimond__button03.png "))) << spot << ": the close-up stays";
    }
}

TEST_F(RingColouring, APalmOnTheBrushPopupsDoneNeitherEndsAStrokeNorClosesIt) {
    // The palm lifts either in the middle of the stroke, at x 495, or after the painting finger
    // has gone.
    for (const bool liftsFirst : {true, false}) {
        const auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& palm) {
                start();
                ringCategory(2);
                diamondCategory(5);
                press("p2_Paint_BrushPanel_3.png");
                down(inLayer({420, 443}));
                slide({inLayer({460, 443})}, 5);
                palm.land(at(control("SettingDone.png")));
                // Goes on from 460 in steps of 5 to 495, so the stroke never pauses for long while
                // the palm drifts.
                for (int step = 0; step < 8; ++step) {
                    palm.drift();
                    move(inLayer({460.f + 5.f * static_cast<float>(step), 443}));
                }
                if (liftsFirst) palm.lift();
                slide({inLayer({600, 443})}, 5);
                up();
                if (!liftsFirst) palm.lift();
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone)) << (liftsFirst ? "lifting first" : "lifting last");
        EXPECT_THAT(alone.shown, Contains(StartsWith("p2_Pencile_popup.png "))) << "the popup stays open";
    }
}

TEST_F(RingColouring, PaintStaysInItsRectangleAndNeedsAMove) {
    start();
    ringCategory(2);
    diamondCategory(5);
    press("p2_Paint_BrushPanel_3.png");
    // A touch without a move must leave no paint, and neither must the drag below it, which creeps
    // along in steps of 0.9.
    tap(inLayer({400, 350}));
    drag({inLayer({400, 450}), inLayer({400, 440})}, 0.9f);
    paintAcross(640);
    done();

    const Image paint = *textures().loadImage("PencileViewIMG.png");
    // The stroke was drawn at 640, above the rectangle. Its paint is found at 555 and not at 640,
    // so it is held at the edge rather than dropped.
    EXPECT_EQ(paint.at(500, 768 - 555), (Color{240, 4, 0}));
    // An alpha of 0 means that nothing was painted: above the edge, at the tap, and halfway along
    // the creeping drag.
    for (const auto& [x, y] : {std::pair{500, 640}, {400, 350}, {400, 445}}) EXPECT_EQ(paint.at(x, 768 - y).a, 0);
}

}  // namespace
}  // namespace wedding
