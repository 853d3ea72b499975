/*
 * Plays the shoe designer's three steps by touch and checks the stored part numbers, pixel
 * colours, stickers and sounds. The first step writes a design number per part into the settings,
 * the second paints the shoe they describe, and the third shows the painted shoe under stickers.
 * The fixture turns slot, tab and spot numbers into touches in the layer's space. The palm tests
 * play the same touches with and without a resting hand and compare how both runs end.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "kit/sprites.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"
#include "support/wandering.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kNext = "Shoes_Panel_Next.png";
constexpr std::string_view kBack = "Shoes_Panel_Back.png";
constexpr int kDesignCount = 5;

/// Plain spots of the shoe, in the layer's space.
constexpr Point kOnBody{600, 300};
constexpr Point kOnSole{650, 228};
// Where a new sticker appears. The tests compare with it exactly, so a sticker still here has not
// followed a finger.
constexpr Point kStickerStart{563, 382};
/// Each run beside a palm and alone has two seconds to settle, and its pixels are compared too, for the paint that
/// shows in them alone.
constexpr Ending kSettledAndDrawn{.settle = 2s, .pixels = true};

class Shoes : public Playthrough {
protected:
    void pickPart(int number) { tap(fmt::format("Shoes_PanelThumb_{}.png", number)); }
    // Tab 0 lies at height 499 and tab 1 at 313. Both sit left of the layer's origin, hence the
    // negative x.
    void tapTab(int tab) { tap(inLayer({-65, tab == 0 ? 499 : 313})); }
    // Slots 0 to 3 run downwards, 113 apart, so slot 3 is at 572 - 339 = 233. The tap goes to a
    // place and not to a picture, which lets it work on whichever page is out.
    void tapSlot(int slot) { tap(inLayer({1088, 572 - 113 * slot})); }
    // The wait lets the turn finish, so that the next tapSlot meets the new page's items.
    void turnPage() {
        tap(kNext);
        wait(0.5s);
    }
    void goOnTo(std::string_view step) {
        tap("SettingNext.png");
        waitForScene(step);
    }
    // A level stroke 24 units long with the spot in its middle.
    void rub(Point spot) { drag({inLayer(spot - Point{12, 0}), inLayer(spot + Point{12, 0})}); }
    Color shoeAt(Point spot) { return colorAt(inLayer(spot)); }
    /// Under its sheen, the shoe shows only roughly the colour of its paint.
    bool looksBlue(Point spot) { return shoeAt(spot).b > std::max(shoeAt(spot).r + 80, 180); }
    // Red must lead blue by more than 80, so white or grey, whose channels are equal, does not
    // pass for painted.
    bool looksRed(Point spot) { return shoeAt(spot).r > shoeAt(spot).b + 80; }

    // Index 0 to 3 belongs to thumbnails 1 to 4. A 0 stands for a part that the shoe does not
    // wear.
    static std::vector<int> storedShoe() {
        std::vector<int> designs;
        for (int part = 0; part < 4; ++part) designs.push_back(settings().getInt(fmt::format("ShoesPart[{}]", part)));
        return designs;
    }
    // Call it before opening the step that reads the shoe, and pass at least four numbers, as the
    // index is not checked.
    static void storeShoe(const std::vector<int>& designs) {
        for (int part = 0; part < 4; ++part) settings().setInt(fmt::format("ShoesPart[{}]", part), designs[part]);
    }
    /// The thumbnails whose items have any size.
    Names itemsShown(std::string_view files) {
        Names shown;
        // The scale sits on the thumbnail's parent. Without this test, thumbnails of pages that
        // are out of sight would be counted too, since their files match the pattern as well.
        for (const Node* thumbnail : nodes(files))
            if (thumbnail->parent()->scale().x > 0) shown.push_back(fileOf(*thumbnail));
        return shown;
    }
};

TEST_F(Shoes, EveryPartStepsThroughItsDesignsAndTheLastOneCompletes) {
    level(4);
    tap(kBack);
    EXPECT_THAT(storedShoe(), ElementsAre(1, 1, 0, 1));

    // What is stored after each part is stepped through. The third part replaces the first two:
    // {5, 5, 0, 1} turns into {0, 0, 5, 1}.
    const std::vector<int> after[] = {{5, 1, 0, 1}, {5, 5, 0, 1}, {0, 0, 5, 1}, {0, 0, 5, 5}};
    for (int part = 0; part < 4; ++part) {
        EXPECT_FALSE(node("SettingLevel.png").isBusy());
        pickPart(part + 1);
        // Six taps for five designs. The surplus tap must neither wrap round nor go past 5, and
        // the button ends up faded.
        for (int taps = 0; taps <= kDesignCount; ++taps) tap(kNext);
        EXPECT_EQ(storedShoe(), after[part]);
        EXPECT_EQ(node(kNext).opacity(), 150);
    }
    // The first two numbers are 0 by now, so completion follows from the parts that were tried and
    // not from those being worn.
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    EXPECT_FALSE(shows("Shoes_Part_2_*"));

    pickPart(1);
    tap(kBack);
    // One step back on part 1 drops the wedge and brings back the remembered heel: part 1 goes
    // from 5 to 4, and part 2 returns with its 5.
    EXPECT_THAT(storedShoe(), ElementsAre(4, 5, 0, 5));
    EXPECT_TRUE(shows("Shoes_Part_2_5.png"));
    EXPECT_FALSE(shows("Shoes_Part_3_*"));

    pickPart(4);
    wait(1s);
    // Part 4 was already picked in the loop, and its line must not be spoken a second time.
    EXPECT_THAT(sounds(), Contains("pick the trendy sole.mp3").Times(1));
    EXPECT_THAT(sounds(), Contains("Select a beautiful design.mp3").Times(1));
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
}

TEST_F(Shoes, ThePaintedShoeReachesTheStickersAndTheLevelEnds) {
    level(4);
    goOnTo("ShoesDesigner2");
    // The numbers on the shoe choose the region to paint: 1 is the sole and 4 the body here. The
    // first stroke uses the colour that is chosen on opening, which is the red checked below; slot
    // 2 then changes it to blue.
    tap(nodeWithText("1"));
    rub(kOnSole);
    tapSlot(2);
    tap(nodeWithText("4"));
    rub(kOnBody);
    // This stroke of the body's painter passes over the sole.
    drag({inLayer({760, 150}), inLayer(kOnSole)});
    goOnTo("ShoesDesigner3");
    // The blue stroke ended on the sole, so the red shows that paint stays within the chosen
    // region.
    EXPECT_TRUE(looksRed(kOnSole));
    EXPECT_TRUE(looksBlue(kOnBody));

    for (const int set : {0, 1}) {
        EXPECT_FALSE(node("SettingLevel.png").isBusy());
        tapTab(set);
        // Walks four pages of four: item 5 is slot 1 of the second page. The page turns after slot
        // 3.
        for (int item = 0; item < 16; ++item) {
            tapSlot(item % 4);
            if (item % 4 == 3) turnPage();
        }
    }
    // The 32 taps place 30 stickers, so two of them place nothing. The 31st node is the preview of
    // the last one placed, which is why number 15 is found twice below.
    EXPECT_EQ(nodes("Shoes_View3_StickerUsed_*").size(), 30u + 1) << "with the preview";
    EXPECT_EQ(nodes("Shoes_View3_StickerUsed_15.png").size(), 2u);
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
    EXPECT_EQ(state().RunningLevel, 4);

    scene("ShoesDesigner3");
    EXPECT_TRUE(looksRed(kOnSole)) << "read back from the file";
}

TEST_F(Shoes, EveryDesignTakesPaintUnderItsNumber) {
    launch();
    for (int design = 1; design <= kDesignCount; ++design) {
        for (const bool wedge : {false, true}) {
            // The parts that a kind of shoe lacks are stored as 0: the first two for a wedge, the
            // third for a heel.
            storeShoe(wedge ? std::vector{0, 0, design, design} : std::vector{design, design, 0, design});
            scene("ShoesDesigner2");
            EXPECT_EQ(showsText("4"), !wedge);
            tapSlot(2);
            Node& number = nodeWithText(wedge ? "1" : "2");
            const Point spot = number.position();
            tap(number);
            // The digit stands on the very spot whose colour is read, so it has to go before the
            // pixel is compared.
            number.setVisible(false);
            rub(spot);
            EXPECT_TRUE(looksBlue(spot)) << design << (wedge ? " wedge" : " heel");
        }
    }
}

// The wedge hides the sole, whose place is still the one that praises.
TEST_F(Shoes, AStrokeOverTheSolesPlacePraisesOnAWedgeToo) {
    launch();
    storeShoe({0, 0, 1, 1});
    scene("ShoesDesigner2");
    wait(3s);
    // Drops what was heard during the opening, so that the praise checked below comes from this
    // stroke.
    takeSounds();
    down(inLayer(kOnSole));
    // A hundred moves swing 6 units to either side, which makes a long stroke that stays at the
    // sole's place.
    for (int moves = 0; moves < 100; ++moves) move(inLayer(kOnSole + Point{moves % 2 == 0 ? 6.f : -6.f, 0}));
    up();
    EXPECT_THAT(takeSounds(), Contains(testing::AnyOf("awesome.mp3", "beautiful.mp3", "fantatic.mp3", "nice.mp3",
                                                      "pretty.mp3", "stylish.mp3")));
}

TEST_F(Shoes, EachTabKeepsItsChoiceAndARegionWaitsForTheFirstPattern) {
    scene("ShoesDesigner2");
    tapSlot(2);
    tapTab(1);
    tap(nodeWithText("1"));
    takeSounds();
    rub(kOnSole);
    // No pattern has been chosen on this tab yet, and the colour chosen on the other one must not
    // stand in for it.
    EXPECT_THAT(takeSounds(), IsEmpty());

    // Two full pages and two more slots, so the tenth pattern is the one that stays chosen.
    for (int item = 0; item < 10; ++item) {
        tapSlot(item % 4);
        if (item % 4 == 3) turnPage();
    }
    rub(kOnSole);
    EXPECT_THAT(takeSounds(), Contains("nail paint apply.mp3"));
    tapTab(0);
    // The colours still mark their third item, and the tenth is unmarked although the tenth
    // pattern was chosen meanwhile.
    EXPECT_EQ(node("Shoes_View2_Panel_Color_3.png").parent()->color(), kChosenGrey);
    EXPECT_EQ(node("Shoes_View2_Panel_Color_10.png").parent()->color(), kWhite);
}

TEST_F(Shoes, ATapDuringAPageTurnLeavesOnePage) {
    for (const auto& [step, files] :
         {std::pair{"ShoesDesigner2", "Shoes_View2_Pattern_*"}, {"ShoesDesigner3", "Shoes_View3_Sticker_*"}}) {
        scene(step);
        tap(kNext);
        // No wait before this tap: it must land while the page is still turning.
        tapTab(1);
        wait(0.5s);
        const Names firstPage = itemsShown(files);
        EXPECT_EQ(firstPage.size(), 4u) << step;
        EXPECT_EQ(firstPage.front(), fileOf(*nodes(files).front())) << step;

        tap(kNext);
        tapSlot(0);
        wait(0.5s);
        EXPECT_EQ(itemsShown(files).size(), 4u) << step;
        EXPECT_NE(itemsShown(files), firstPage) << step;
    }
}

TEST_F(Shoes, AFailedSaveStillShowsTheShoeJustPainted) {
    scene("ShoesDesigner2");
    // A directory that is not empty, under the picture's own name, makes the save fail, so the
    // next step cannot get the shoe from that file.
    std::filesystem::create_directories(files().writablePath("Shoes.png") + "/in the way");
    tapSlot(2);
    rub(kOnBody);
    goOnTo("ShoesDesigner3");
    EXPECT_TRUE(looksBlue(kOnBody));
}

TEST_F(Shoes, APalmOnAButtonOrOnTheShoeLeavesTheFirstStepToTheChild) {
    struct Case {
        std::string_view palm;
        // Runs while the palm is down; afterIt runs once it has lifted. A finger may go down in
        // the first and come up in the second.
        std::function<void()> besideThePalm;
        std::function<void()> afterIt;
        std::string_view sceneAlone;
    };
    const Case cases[] = {
        {"SettingNext.png",
         [this] {
             for (int taps = 0; taps < 3; ++taps) tap(kNext);
             pickPart(2);
             tap(kNext);
         },
         [] {}, "ShoesDesigner"},
        {"SettingLevel.png",
         [this] {
             down(at("Shoes_PanelThumb_2.png"));
             wait(0.4s);
         },
         [this] { up(); }, "ShoesDesigner"},
        {"Shoes_Main.png", [this] { tap("SettingNext.png"); }, [] {}, "ShoesDesigner2"},
    };
    for (const auto& [palm, besideThePalm, afterIt, sceneAlone] : cases) {
        const auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& hand) {
                // The level is opened within the play, because both runs must begin from the same
                // state.
                level(4);
                hand.land(at(palm));
                hand.drift(8);
                besideThePalm();
                hand.lift();
                afterIt();
                wait(1s);
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone)) << palm;
        EXPECT_EQ(alone.scene, sceneAlone) << palm;
    }
}

TEST_F(Shoes, APalmOnAButtonNeitherCutsAStrokeNorMovesOn) {
    // A braced list needs one type for its elements, so kNext is passed as a plain character
    // pointer like the others.
    for (const auto palm : {"SettingNext.png", "SettingLevel.png", kNext.data(), "Shoes_View2_Panel_Thumb_2.png"}) {
        const auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& hand) {
                scene("ShoesDesigner2");
                down(inLayer(kOnBody - Point{60, 0}));
                slide({inLayer(kOnBody - Point{40, 0})});
                hand.land(at(palm));
                for (int step = 0; step < 8; ++step) {
                    hand.drift();
                    // The palm lands in the middle of the stroke, which creeps from -40 to -5
                    // about the spot while the palm drifts and is finished after it lifts.
                    move(inLayer(kOnBody + Point{-40.f + 5.f * static_cast<float>(step), 0}));
                }
                hand.lift();
                slide({inLayer(kOnBody + Point{60, 0})});
                up();
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone)) << palm;
        EXPECT_EQ(alone.scene, "ShoesDesigner2") << palm;
        // Two runs that both painted nothing would look alike too, so the paint itself is checked.
        EXPECT_TRUE(looksRed(kOnBody)) << palm << ": painted";
    }
}

class ShoeStickers : public Shoes {
protected:
    ShoeStickers() { scene("ShoesDesigner3"); }

    // The slot must be on the first page of the opening set, where slot 0 gives file 1. The
    // preview has the same file, and front() picks the sticker before it. The reference is good
    // until the sticker is deleted.
    Sprite& addSticker(int slot) {
        tapSlot(slot);
        wait(0.4s);
        return dynamic_cast<Sprite&>(*nodes(fmt::format("Shoes_View3_StickerUsed_{}.png", slot + 1)).front());
    }
    void hold(int control, Seconds time) {
        down(at(fmt::format("ZoomInOut_{}.png", control)));
        wait(time);
        up();
    }
};

TEST_F(ShoeStickers, ControlsActWhileHeldAndALockedStickerIgnoresThem) {
    Sprite& sticker = addSticker(0);
    // A quarter of a second makes a quarter turn, so a control held for one second turns the
    // sticker once round.
    hold(2, 0.25s);
    // Held for longer than the growth takes, so the scale stops at exactly 2.
    hold(4, 1.2s);
    hold(3, 0s);
    EXPECT_NEAR(sticker.rotation(), 90, 10);
    EXPECT_EQ(sticker.scale().x, 2);
    EXPECT_TRUE(sticker.isFlippedX());

    // Control 8 locks the sticker and gives way to control 7, which unlocks it.
    hold(8, 0s);
    EXPECT_TRUE(shows("ZoomInOut_7.png"));
    for (const int control : {1, 3, 5, 6}) hold(control, 0.2s);
    drag({at(sticker), inLayer({700, 500})});
    EXPECT_NEAR(sticker.rotation(), 90, 10);
    EXPECT_EQ(sticker.scale().x, 2);
    EXPECT_EQ(sticker.position(), kStickerStart);

    hold(7, 0s);
    hold(6, 0.4s);
    EXPECT_FALSE(shows("Shoes_View3_StickerUsed_1.png"));
    EXPECT_FALSE(shows("ZoomInOut_Panel.png"));
}

TEST_F(ShoeStickers, AHeldControlActsUntilItsOwnFingerLifts) {
    Sprite& sticker = addSticker(0);
    const auto holdBesideARestingHand = [this](int control, Seconds time) {
        constexpr Point kResting{40, 40};
        Palm palm(game_);
        palm.land(kResting);
        down(at(fmt::format("ZoomInOut_{}.png", control)));
        wait(0.2s);
        palm.drift(std::ssize(kWandering));
        palm.lift();
        // Takes off the time before the drift and one frame for each of its steps, so the finger
        // holds for `time` altogether. `time` has to be longer than both.
        wait(time - 0.2s - kWandering.size() * (1s / 60.0));
        up();
    };
    holdBesideARestingHand(4, 1.2s);
    EXPECT_EQ(sticker.scale().x, 2);
    holdBesideARestingHand(1, 1s);
    EXPECT_NEAR(sticker.rotation(), -360, 10);
}

TEST_F(ShoeStickers, ADragPassesThroughALockedStickerAndStopsAtTheEdge) {
    Sprite& below = addSticker(0);
    Sprite& locked = addSticker(1);
    hold(8, 0s);
    // Both stickers appear at the same place, so this touch falls on the locked one and has to
    // reach the one below.
    down(at(locked));
    slide({inLayer({900, 382})});
    EXPECT_FALSE(shows("SettingLevel.png"));
    up();
    EXPECT_TRUE(shows("SettingLevel.png"));
    EXPECT_EQ(locked.position(), kStickerStart);
    EXPECT_NEAR(below.position().x, 815, 8);
    // The lower sticker was placed first, so its higher tag comes from having been dragged and let
    // go.
    EXPECT_GT(below.tag(), locked.tag());
}

TEST_F(ShoeStickers, ASecondFingerEndsADragByLockingOrDeleting) {
    Sprite& sticker = addSticker(0);
    down(at(sticker));
    // Finger 1 presses the lock while finger 0 still holds the sticker; the move that follows must
    // leave it in place.
    down(at("ZoomInOut_8.png"), 1);
    move(inLayer({700, 400}));
    EXPECT_EQ(sticker.position(), kStickerStart);
    up(1);
    up();

    hold(7, 0s);
    down(at(sticker));
    down(at("ZoomInOut_6.png"), 1);
    move(inLayer({700, 400}));
    EXPECT_TRUE(shows("SettingLevel.png"));
    // `sticker` may no longer be used here, so what is left is counted by file name.
    EXPECT_EQ(nodes("Shoes_View3_StickerUsed_1.png").size(), 1u) << "only the preview";
}

TEST_F(ShoeStickers, ADraggedStickerStaysWithItsFingerWhileAnotherRestsOrPlacesOne) {
    Sprite& dragged = addSticker(0);
    down(at(dragged));
    move(inLayer({600, 450}));
    fidget({40, 40});
    EXPECT_EQ(dragged.position(), Point(600, 450));
    EXPECT_FALSE(shows("SettingLevel.png")) << "the drag goes on";

    // This is slot 1, at 572 - 113 = 459. tapSlot would use finger 0, which is busy with the drag.
    down(inLayer({1088, 459}), 1);
    up(1);
    // The test stops here if the count is wrong, because front() below needs a node in the list.
    ASSERT_EQ(nodes("Shoes_View3_StickerUsed_2.png").size(), 2u) << "the new sticker and its preview";
    move(inLayer({650, 500}));
    EXPECT_EQ(dragged.position(), Point(650, 500));
    EXPECT_EQ(nodes("Shoes_View3_StickerUsed_2.png").front()->position(), kStickerStart);
    up();
    EXPECT_TRUE(shows("SettingLevel.png"));
}

// The second sticker lies apart from the first, and is the one selected.
TEST_F(ShoeStickers, APalmOnAnotherStickerOrTheHiddenLevelButtonTakesNothingFromTheFinger) {
    // The spot is a function because the stickers are made anew in each run, and their places are
    // known once they stand. `play` runs once before the palm lands and eight times beside it.
    const auto besideAPalm = [this](const std::function<Point()>& spot, const std::function<void()>& play) {
        const auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& palm) {
                scene("ShoesDesigner3");
                addSticker(0);
                Sprite& second = addSticker(1);
                drag({at(second), inLayer({420, 300})});
                wait(0.4s);
                play();
                palm.land(spot());
                for (int step = 0; step < 8; ++step) {
                    palm.drift();
                    play();
                }
                palm.lift();
                wait(0.2s);
                up();
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone));
    };
    const auto first = [this] { return at(*nodes("Shoes_View3_StickerUsed_1.png").front()); };
    const auto second = [this] { return nodes("Shoes_View3_StickerUsed_2.png").front(); };

    // Finger 0 holds a turn down, or carries the second sticker.
    const auto turnLeft = [this] {
        // The first call puts the finger down, and the later ones just let time pass with it held.
        if (!game_.engine().input.isDown(0)) down(at("ZoomInOut_1.png"));
        wait(0.05s);
    };
    const auto carry = [this, second] {
        if (!game_.engine().input.isDown(0)) down(at(*second()));
        move(at(*second()) + Point{0, 4});
    };
    besideAPalm(first, turnLeft);
    // Nine plays of 0.05 s and the last 0.2 s make 0.65 s, or about 234 degrees at one turn a
    // second; the palm's own steps add some more. A hold cut short by the palm would stay above
    // -200.
    EXPECT_GT(second()->rotation(), -350) << "it turned for as long as its finger held the turn";
    EXPECT_LT(second()->rotation(), -200);
    besideAPalm(first, carry);
    // Each of the nine plays carries the sticker 4 up from where it is, which makes 336.
    EXPECT_NEAR(second()->position().y, 300 + 9 * 4, 0.01);
    besideAPalm([this] { return at("SettingLevel.png"); }, carry);
}

TEST_F(ShoeStickers, BothSetsCompleteTheLevelOnce) {
    tapSlot(0);
    tapTab(1);
    tapSlot(0);
    // This second sticker of the set comes after both sets have been used, and must not set off
    // the ending again.
    tapSlot(1);
    wait(1.2s);
    EXPECT_EQ(nodes("PhaseCompleteParticle.plist").size(), 2u);
    EXPECT_THAT(sounds(), Contains("wow! You have designed unique shoe for the bride.mp3").Times(1));
}

}  // namespace
}  // namespace wedding
