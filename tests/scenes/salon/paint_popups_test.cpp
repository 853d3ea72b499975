/*
 * Plays the lip and eye close-ups through touches and judges them by pixel colours, node
 * positions, written files and recorded sounds. A test enters the salon, opens a close-up, picks
 * items there, and then looks at the close-up itself or, once it is closed, at the face in the
 * salon. The tests with a resting palm play one set of steps twice, beside the palm and alone, and
 * compare the two records. The waits belong to the checks, because a tap or stroke counts only
 * after the opening or the previous tap has run its course.
 */
#include "scenes/salon/parlour/paint_popups.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "scenes/salon/salon_visit.h"
#include "support/beside_a_palm.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::Not;

constexpr Color kRed{255, 27, 28};
constexpr Color kBlue{1, 195, 218};
/// On the lower lip in the salon, clear of the gloss.
constexpr Point kLowerLip{578, 413};
constexpr std::string_view kHeart = "p2_Dimond__sticker_01 (1).png";

// Sums the distances of the three channels, so slightly blended paint still passes. Against kRed,
// (230, 50, 40) is 25 + 23 + 12 = 60 away and matches, while (220, 50, 60) is 35 + 23 + 32 = 90
// away and does not.
MATCHER_P(IsPainted, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 70;
}

class CloseUp : public SalonVisit {
protected:
    /// Taps the ten items of the tab that is shown.
    void tryAll(std::string_view files) {
        for (int number = 1; number <= 10; ++number) {
            // A page holds five items, so the page has to turn before the sixth is tapped.
            if (number == 6) choose("Common_DoublePanel_right.png");
            // Both pages use the same five slots: item 7 gives (7 - 1) % 5 = 1 and x = 500, the
            // place of item 2.
            tap(inLayer({410 + (number - 1) % 5 * 90, 160}));
            wait(0.55s);
            EXPECT_TRUE(shows(fmt::format(fmt::runtime(files), number)));
        }
    }

    void paintLipsRed() {
        openLips();
        choose("Paint_BrushPanel_3.png");
        paint({360, 280, 820, 620});
    }

    /// The sticker placed that many times over, counting from 1: not its thumbnail.
    Node& sticker(int placed) {
        // The tag alone or the file alone could fit other nodes, so both must match. With no such
        // sticker, at(0) fails instead of handing back a wrong node.
        return *nodesWhere([&](const Node& each) { return each.tag() == placed && fileOf(each) == kHeart; }).at(0);
    }

    /// Waits for the burst to clear first.
    Color colorInSalon(Point point) {
        wait(2s);
        return colorAt(inLayer(point));
    }
};

TEST_F(CloseUp, PaintShowsOnlyOnTheLipsAndTheEyelids) {
    enter();
    const Point chin{554, 384}, temple{645, 570}, white{590, 512};
    // Has to be read before the first stroke, as it is the bare skin that the chin is compared
    // with at the end.
    const Color chinColor = colorAt(inLayer(chin));

    paintLipsRed();
    EXPECT_THAT(colorAt(inLayer({690, 420})), IsPainted(kRed));
    EXPECT_THAT(colorAt(inLayer({400, 300})), Not(IsPainted(kRed)));
    closePopup();

    openEye();
    // The tenth colour lies on the second page.
    choose("Common_DoublePanel_right.png");
    choose("Paint_BrushPanel_10.png");
    paint({350, 250, 805, 655});
    closePopup();

    // This call waits for both close-ups' bursts, so the plain colorAt calls after it need no wait
    // of their own.
    EXPECT_THAT(colorInSalon(kLowerLip), IsPainted(kRed));
    EXPECT_THAT(colorAt(inLayer(chin)), LooksLike(chinColor));
    for (const float x : {506, 602}) EXPECT_THAT(colorAt(inLayer({x, 558})), IsPainted(kBlue));
    for (const Point clean : {temple + Point{8, 6}, white}) EXPECT_THAT(colorAt(inLayer(clean)), Not(IsPainted(kBlue)));
    EXPECT_TRUE(files().exists("lipIMG.png") && files().exists("eyeShadowIMG.png"));
}

TEST_F(CloseUp, AHandRestingOnTheGlassStopsNoStroke) {
    enter();
    openLips();
    choose("Paint_BrushPanel_3.png");
    // The second finger lands before the stroke and is not lifted, so the whole stroke is painted
    // with two fingers down.
    down({24.5f, 740.5f}, 1);
    paint({360, 280, 820, 620});
    EXPECT_THAT(colorAt(inLayer({690, 420})), IsPainted(kRed));
}

TEST_F(CloseUp, AHandRestingInACornerTakesNoPartInAStrokeOrAStickersDrag) {
    constexpr Point kCorner{24.5f, 740.5f};
    enter();
    // It rests from before the close-up opens.
    Palm palm(game_);
    palm.land(kCorner);
    openLips();
    choose("Paint_BrushPanel_3.png");
    // Through the middle of the lips, with a gap between each move and the next that the brush fills.
    down(inLayer({450, 420}));
    // The moves land 40 apart, at 650, 690 and 730 among others. Of the points checked below, 690
    // is under a move, while 670 and 710 lie midway between two and are red only if the brush
    // joins them.
    for (int step = 1; step <= 8; ++step) {
        move(inLayer({450.f + 40 * static_cast<float>(step), 420}));
        palm.drift();
    }
    up();
    for (const float x : {670, 690, 710}) EXPECT_THAT(colorAt(inLayer({x, 420})), IsPainted(kRed)) << x;

    choose("P5_LP_button2_0.png");
    choose(kHeart);
    // Not its thumbnail: stickers are tagged from 1.
    carryBesideAPalm(*nodesWhere([](const Node& each) { return each.tag() == 1 && fileOf(each) == kHeart; }).at(0),
                     palm);
    up();
}

TEST_F(CloseUp, EveryItemCanBePicked) {
    enter();
    openLips();
    shot("lips bare");
    tryAll("Paint_BrushPanel_{}.png");
    choose("P5_LP_button3_0.png");
    tryAll("P5_LP_pattern_{}.png");
    choose("P5_LP_button2_0.png");
    tryAll("p2_Dimond__sticker_01 ({}).png");
    choose("P5_LP_button3_0.png");
    // tryAll left this tab on its second page, so item 6 shows without another tap on the arrow.
    EXPECT_TRUE(shows("P5_EP_Panel_Pattern_6.png")) << "a tab keeps its page";
    closePopup();

    openEye();
    shot("eye bare");
    choose("Common_DoublePanel_right.png");
    choose("P5_LP_button4_0.png");
    EXPECT_EQ(node("Common_DoublePanel_left.png").opacity(), 255) << "the eyelashes are paged with the colours";
    // x = 770 is the fifth slot, which on the second page is the tenth item.
    tap(inLayer({770, 160}));
    wait(0.6s);
    closePopup();
    EXPECT_EQ(node("P5_Character_7.png").color(), (Color{204, 0, 0}));
    waitUntil([&] { return shows("P5_Character_99.png"); }, 4s);
    shot("blink");
}

TEST_F(CloseUp, AFailedSaveStillHandsOverThePicture) {
    enter();
    // A directory under the picture's name keeps a file from being written there, and the entry
    // inside it keeps the directory from being removed as an empty one.
    std::filesystem::create_directories(files().writablePath("lipIMG.png") + "/in the way");
    paintLipsRed();
    closePopup();
    EXPECT_THAT(colorInSalon(kLowerLip), IsPainted(kRed));
}

TEST_F(CloseUp, AClosedOneTakesNoTouchAndIsRemoved) {
    enter();
    openLips();
    // A bare tap, since closePopup would wait a second and the popup is gone after 0.4 s. Its
    // listener must be off while the node still exists.
    tap(kCheckImage);
    EXPECT_FALSE(node<LipStick_Popup>().multiTouchListener()->enabled);
    wait(0.4s);
    EXPECT_FALSE(hasClass("LipStick_Popup"));
    EXPECT_FALSE(shows("Complete_PopupBg.png"));
}

TEST_F(CloseUp, PaintingWaitsForTheOpeningAndTheColourTab) {
    // Empties the recorded sounds first, so that a rub heard afterwards can come only from this
    // drag.
    const auto paints = [&] {
        takeSounds();
        drag({inLayer({500, 540}), inLayer({600, 540})}, 30);
        return testing::Value(takeSounds(), Contains("lipstick rub.mp3"));
    };
    enter();
    // The first round shows that 1.7 s after the opening is late enough to paint, so silence in
    // the second is due to the change of tab.
    for (const bool leavesEarly : {false, true}) {
        node<Phase8>().openPopup(Phase8::Popup::EyeShadow);
        wait(1.1s);
        EXPECT_FALSE(paints());
        if (leavesEarly) tap("P5_LP_button3_0.png");
        wait(0.6s);
        EXPECT_EQ(paints(), !leavesEarly);
        closePopup();
    }
}

TEST_F(CloseUp, StickersAreDraggedTurnedAndPinchedWithinLimits) {
    enter();
    openEye();
    choose("P5_LP_button2_0.png");
    choose(kHeart);
    Node& sticker = node(kHeart);
    down(at(sticker));
    move({1000, 760});
    // The finger goes on to (1000, 760), but the sticker stops at its limit.
    EXPECT_EQ(sticker.position(), (Point{785, 635}));

    move({600, 700});
    up();
    // A second finger that lands beside it, level with the first, turns and pinches it.
    const Point held = at(sticker);
    down(held);
    down(held - Point{50, 0}, 1);
    // The fingers were 50 apart and are now 60 apart, which gives a scale of 60 / 50 = 1.2.
    move(held - Point{60, 0}, 1);
    EXPECT_NEAR(sticker.rotation(), 90, 0.1);
    EXPECT_NEAR(sticker.scale().x, 1.2, 0.01);
    // 300 against 50 would be a scale of 6, yet it stays at 1.2.
    move(held - Point{300, 0}, 1);
    EXPECT_NEAR(sticker.scale().x, 1.2, 0.01);
}

TEST_F(CloseUp, TheBrushIsNeverTakenForASticker) {
    enter();
    openLips();
    choose("P5_LP_button2_0.png");
    for (int count = 0; count < 124; ++count) {
        tap(inLayer({410, 160}));
        node<LipStick_Popup>().setIstouch();
    }
    Node& sticker = *nodesWhere([](const Node& each) { return each.tag() == 123 && fileOf(each) == kHeart; }).at(0);
    // A known start makes the end known: 350 + 40 = 390.
    sticker.setPosition({350, 600});
    drag({at(sticker), at(sticker) + Point{40, 0}});
    EXPECT_NEAR(sticker.position().x, 390, 0.1);
}

TEST_F(CloseUp, APalmOnTheCheckMarkClosesNothingWhileTheOtherHandPaintsOrDragsASticker) {
    enter();
    openLips();
    // Read while a close-up is open, because the plays below need the place before their palm
    // lands.
    const Point check = at(kCheckImage);
    const struct {
        std::string_view does;
        bool onTheEye;
        bool dragsASticker;
    } cases[] = {
        {"painting the lips", false, false}, {"dragging a sticker", false, true}, {"painting an eyelid", true, false}};
    for (const auto& [does, onTheEye, dragsASticker] : cases) {
        SCOPED_TRACE(does);
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
            enter();
            onTheEye ? openEye() : openLips();
            if (dragsASticker) {
                choose("P5_LP_button2_0.png");
                choose(kHeart);
            } else {
                choose("Paint_BrushPanel_3.png");
            }
            // Read before the palm lands, and used as the base of each later move: 24 steps of 10
            // reach 240, and the last move, made after the palm has lifted, reaches 260.
            const Point from = dragsASticker ? at(sticker(1)) : inLayer({450, 420});
            palm.land(check);
            palm.drift(6);
            down(from);
            for (int step = 1; step <= 24; ++step) {
                move(from + Point{10.f * static_cast<float>(step), 0});
                palm.drift();
            }
            palm.lift();
            move(from + Point{260, 0});
            up();
        });
        EXPECT_TRUE(hasClass(onTheEye ? "EyeShadow_Popup" : "LipStick_Popup"));
        // Two plays in which nothing was painted would look alike too, so the rub must be heard in
        // the one without a palm.
        if (!dragsASticker) {
            EXPECT_THAT(alone.events, Contains("effect lipstick rub.mp3"));
        }
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

TEST_F(CloseUp, APalmOnAPlacedStickerTakesNothingFromTheFingerThatCarriesOrPaints) {
    // The second sticker lies within the first one's size of it, where a finger would join its turn.
    constexpr Point kFirst{450, 420}, kSecond{530, 450};
    enter();
    for (const bool paints : {false, true}) {
        SCOPED_TRACE(paints ? "painting" : "carrying the other sticker");
        // Filled in by each play, so it holds the value of the last one.
        Point carried;
        const Point second = inLayer(kSecond);
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
            enter();
            openLips();
            choose("P5_LP_button2_0.png");
            choose(kHeart);
            choose(kHeart);
            sticker(1).setPosition(kFirst);
            sticker(2).setPosition(kSecond);
            if (paints) {
                choose("P5_LP_button1_0.png");
                choose("Paint_BrushPanel_3.png");
            }
            const Point from = inLayer(paints ? Point{400, 330} : kFirst);
            down(from);
            // The carrying or painting is under way before the palm comes down on the second
            // sticker.
            move(from - Point{10, 0});
            palm.land(second);
            for (int step = 2; step <= 12; ++step) {
                // Carrying goes left by 10 a step, 120 in all at step 12. Painting adds 50 a step
                // to that, so it goes right by 40 a step and reaches 480.
                move(from - Point{10.f * static_cast<float>(step), 0} + (paints ? Point{50.f * step, 0} : Point{}));
                palm.drift();
            }
            palm.lift();
            carried = sticker(1).position();
            up();
        });
        if (paints) {
            EXPECT_THAT(alone.events, Contains("effect lipstick rub.mp3"));
        } else {
            EXPECT_LT(distance(carried, kFirst - Point{120, 0}), 0.01f) << "it went as far as its finger";
        }
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

}  // namespace
}  // namespace wedding
