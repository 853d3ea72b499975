/*
 * Plays the scene where finished hair is dyed and decorated, and compares pictures, sticker
 * positions, sounds and timings. A test opens a hair style, chooses a category, picks an icon and
 * touches the hair; another category is reached through the panel's side tab. For the dye tests,
 * the fixture works out from the picture files where each layer's hair is seen and compares that
 * with the hidden regions that take taps. Later tests cover fingers on stickers, resting palms,
 * delete mode and the ways out.
 */
#include "engine/storage/files.h"
#include "scenes/hair/decoration/style_records.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using namespace testing;

// The values are the numbers in the button files, so kFlowers taps HS_Button2.png.
enum Category { kColors = 1, kFlowers, kPins, kJewels };

// Where a picked sticker appears, so a touch here also takes hold of the newest one.
constexpr Point kNewSticker{500, 336};
/// How far inside the edge of a layer's hair a tap must be.
constexpr Point kAround[] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}};

using SeenHair = std::vector<std::vector<Point>>;

class HairDecoration : public Playthrough {
protected:
    void open(int style = 1) {
        // Must be set before the level opens, because the scene is built for this style. The wait
        // afterwards lets the panels settle.
        state().WhichHairStyle = style;
        level(15);
        wait(1.25s);
    }

    /// From the categories; then waits until the icons take taps.
    void choose(Category category) {
        tap(fmt::format("HS_Button{}.png", static_cast<int>(category)));
        wait(1.25s);
    }
    void tapTab() {
        // The tab has one picture for the panel when it is out and another when it is collapsed;
        // the pattern fits both.
        tap("Panle_Side_Btn*.png");
        wait(1.25s);
    }
    void switchTo(Category category) {
        tapTab();
        choose(category);
    }
    /// Turns the pages until the icon shows.
    void pick(std::string_view icon) {
        // Main_Panle_Prv.png leads to the higher numbers, so an icon on an earlier page is not
        // found this way. Twenty items at four a page make five pages, which four turns cover.
        for (int turns = 0; turns < 4 && !shows(icon); ++turns) {
            tap("Main_Panle_Prv.png");
            wait(0.25s);
        }
        tap(icon);
        wait(0.55s);
    }
    void touch(Point point) {
        tap(inLayer(point));
        wait(0.15s);
    }

    Names filesOf(std::string_view pattern) {
        Names files;
        for (const Node* each : nodes(pattern))
            if (shows(fileOf(*each))) files.push_back(fileOf(*each));
        return files;
    }

    /// By layer, points of the scene where that layer's hair is seen, a few pixels inside its edges. Hair is what a dye
    /// changes: the bands, flowers and jewels in the pictures keep their colours.
    SeenHair hairSeen(int style) {
        struct Layer {
            int number;  // From the bottom.
            const Node* node;
            Image natural, dyed;
        };
        std::vector<Layer> layers;
        std::string error;
        const auto load = [&](const std::string& file) {
            return Image::decode(files().read(file).value(), error).value();
        };
        for (const Node* hair : nodes("HS_HairColor*")) {
            const std::string file = fileOf(*hair);
            // Takes the digits after the last underscore: "HS_HairColor2_0_1.png" gives 1, as stoi
            // stops at the dot.
            const int number = std::stoi(file.substr(file.rfind('_') + 1));
            // `natural` is whatever the layer shows at the moment, so hairSeen must run before the
            // first dye. On hair that already has colour 1 the two pictures would be the same, and
            // no hair would be found.
            layers.push_back({number, hair, load(file), load(fmt::format("HS_HairColor{}_1_{}.png", style, number))});
        }
        // The search below lets a later layer replace an earlier one, so the order has to run from
        // the bottom up.
        std::ranges::sort(layers, {}, &Layer::number);
        // The layer that is uppermost at a point, if one is opaque there, and whether it shows hair there.
        const auto uppermost = [&](Point point) {
            std::pair found{-1, false};
            for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
                const Layer& layer = layers[index];
                const Point pixel = point - layer.node->boundingBox().origin();
                // The scene counts upwards and the picture's rows downwards. In a picture 100
                // high, 0.5 above the lower edge is row 99.
                const int column = static_cast<int>(pixel.x),
                          row = layer.natural.height() - 1 - static_cast<int>(pixel.y);
                // The signs are tested before rounding matters: a cast turns -0.5 into 0, which
                // would pass for the first column.
                if (pixel.x < 0 || pixel.y < 0 || column >= layer.natural.width() || row < 0) continue;
                const Color natural = layer.natural.at(column, row), dyed = layer.dyed.at(column, row);
                // The sum over the three channels: (90, 60, 40) dyed to (110, 75, 50) gives 20 +
                // 15 + 10 = 45, which is over 30 and counts as hair. A jewel that keeps its colour
                // gives 0.
                const int change =
                    std::abs(natural.r - dyed.r) + std::abs(natural.g - dyed.g) + std::abs(natural.b - dyed.b);
                // An opaque pixel takes the point for its layer. One with alpha 56 to 200 makes it
                // unclear whose hair is seen, so the point is given up unless a higher layer
                // covers it. Fainter ones leave the layer below in view.
                if (natural.a > 200)
                    found = {index, change > 30};
                else if (natural.a > 55)
                    found = {-1, false};
            }
            return found;
        };
        SeenHair seen(layers.size());
        const Rect box = layers.front().node->boundingBox();
        // Samples the middle of every second pixel, within the box of the lowest layer.
        for (float y = box.bottom + 0.5f; y < box.top; y += 2) {
            for (float x = box.left + 0.5f; x < box.right; x += 2) {
                const auto [layer, hair] = uppermost({x, y});
                // The four neighbours must belong to the same layer, which drops points so near an
                // edge that a tap could be taken for another layer's.
                const bool inside = hair && std::ranges::all_of(kAround, [&](Point step) {
                                        return uppermost(Point{x, y} + step).first == layer;
                                    });
                if (inside) seen[layer].emplace_back(x, y);
            }
        }
        return seen;
    }

    /// The first hidden region that holds a point, which is the one that a tap there sprays; -1 if none does.
    int regionAt(Point point) {
        // The regions go by one of two names. Their order among the nodes must match the style's
        // record, because the tests use the index returned here to look up the record's layers.
        std::vector<Node*> regions = nodes("HS_hairDummy.png");
        if (regions.empty()) regions = nodes("HS_DUmmyHairColor*");
        const auto found = std::ranges::find_if(regions, [&](const Node* region) { return region->contains(point); });
        return found == regions.end() ? -1 : static_cast<int>(found - regions.begin());
    }
};

TEST_F(HairDecoration, EveryItemIsTriedAndTheSceneIsFinished) {
    open();
    EXPECT_THAT(takeSounds(), ElementsAre("hair styles are incomplete.mp3"));
    choose(kColors);
    for (int color = 1; color <= 10; ++color) {
        pick(fmt::format("HS_CB{}.png", color));
        touch({514, 600});
        // The dye shows about 1 s after the tap.
        wait(1.1s);
        EXPECT_TRUE(shows(fmt::format("HS_HairColor1_{}_1.png", color)));
    }
    for (const auto& [category, prefix] : {std::pair{kFlowers, "HS_GJ"}, {kPins, "HS_CP"}, {kJewels, "HS_JL"}}) {
        // Each category that has not been tried yet must keep the Done button still.
        EXPECT_FALSE(node("SettingDone.png").isBusy());
        switchTo(category);
        for (int item = 1; item <= 20; ++item) {
            pick(fmt::format("{}{}.png", prefix, item));
            touch(kNewSticker);
            // A pin placed while pins are chosen has an underscore in its file, HS_CPUse_3.png,
            // while a flower is HS_GJUse3.png.
            EXPECT_TRUE(shows(fmt::format("{}Use{}{}.png", prefix, category == kPins ? "_" : "", item)));
        }
    }
    // The button begins to move once the last category is tried, and the items placed after that
    // must not add a second action.
    EXPECT_EQ(node("SettingDone.png").actionCount(), 1);
    EXPECT_THAT(takeSounds(), IsSupersetOf({"Select some flowery accessories.mp3", "Select some trendy pins.mp3",
                                            "Pick some traditional accessories.mp3", "amazing.mp3", "pretty.mp3"}));

    tap("SettingDone.png");
    // Neither of these touches may leave the scene or delay the popup that Done has set off.
    tap("SettingLevel.png");
    back();
    EXPECT_NEAR(waitUntil([this] { return hasClass("WellDonePopup"); }).count(), 2.4, 0.06);
    EXPECT_THAT(takeSounds(), IsSupersetOf({"common pick.mp3", "PhaseCompleteParticle.mp3"}));
    EXPECT_FALSE(shows("SettingDone.png") || shows("HS_Delete.png"));
    wait(2s);
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
}

TEST_F(HairDecoration, ATapOnTheHairOfAnyLayerColoursThatLayer) {
    constexpr int kTapsPerLayer = 6;
    for (int style = 1; style <= 10; ++style) {
        SCOPED_TRACE(style);
        open(style);
        // The boxes are wide, yet reach no control that lets a touch go on to them.
        const Rect tab = nodes("Panle_Side_Btn.png").front()->boundingBox();
        tap(inLayer({tab.right - 2, tab.center().y}));
        EXPECT_FALSE(shows("HS_SprayBottle*.png")) << "The tab sprays.";
        wait(1.25s);
        tapTab();
        choose(kColors);
        // Taken before this style's first dye, while the layers still have their natural colours.
        const SeenHair seen = hairSeen(style);
        int unanswered = 0, total = 0;
        for (std::size_t layer = 0; layer < seen.size(); ++layer) {
            std::vector<Point> answered, elsewhere;
            for (const Point point : seen[layer]) {
                const int region = regionAt(point);
                // A region's record numbers its layers from 1, hence the layer + 1 in the
                // comparison below.
                if (region < 0)
                    ++unanswered;
                else if (std::ranges::count(styleRecord(style).regions.at(region).layers, layer + 1))
                    answered.push_back(point);
                else
                    elsewhere.push_back(point);
            }
            total += static_cast<int>(seen[layer].size());
            if (!elsewhere.empty())
                ADD_FAILURE() << "At " << elsewhere.size() << " points where layer " << layer + 1
                              << " is seen, such as (" << elsewhere.front().x << ", " << elsewhere.front().y
                              << "), a tap colours others.";
            // This also guards the index below: with no points, size() - 1 would wrap round to a
            // huge number.
            ASSERT_GE(answered.size(), 10U) << "Layer " << layer + 1 << " shows too little hair to colour.";
            // Each tap brings the other colour, so a tap that misses its layer leaves it in the wrong one.
            for (int tap = 0; tap < kTapsPerLayer; ++tap) {
                // Spreads the six taps evenly from the first point to the last. With 101 points
                // they fall on 0, 20, 40, 60, 80 and 100.
                const Point point = answered[(answered.size() - 1) * tap / (kTapsPerLayer - 1)];
                const int icon = tap % 2 + 1;
                pick(fmt::format("HS_CB{}.png", icon));
                touch(point);
                wait(1.1s);
                // Style 1 numbers its dyes like the icons and the others count from the far end,
                // so icon 1 brings dye 10 and icon 2 brings dye 9.
                const int color = style == 1 ? icon : 11 - icon;
                EXPECT_TRUE(shows(fmt::format("HS_HairColor{}_{}_{}.png", style, color, layer + 1)))
                    << "A tap at (" << point.x << ", " << point.y << ") left layer " << layer + 1 << " as it was.";
            }
        }
        // The boxes of the style records cannot hold quite all of the hair; what they leave out stays small.
        EXPECT_LT(unanswered, total / 50) << unanswered << " of " << total << " points answer no tap.";
        touch({514, 543});
        EXPECT_TRUE(shows("HS_SprayBottle*.png")) << "The hint points at no region.";
    }
}

TEST_F(HairDecoration, ASprayNeedsNoIconAndTakesItsTime) {
    open(2);
    takeSounds();
    // No category is open and no icon picked, so the dye of the first icon is used, which is
    // number 10 on this style.
    tap(inLayer({510, 620}));
    EXPECT_NEAR(waitUntil([this] { return shows("HS_HairColor2_10_1.png"); }).count(), 1, 0.05);
    // The dye shows after 1 s, but the bottle is in use until 1.2 s. This tap is therefore lost:
    // layer 2 stays natural, and just four sprays are heard.
    tap(inLayer({510, 400}));
    EXPECT_NEAR(waitUntil([this] { return shows("Indication Hand.png"); }).count(), 4, 0.1);
    EXPECT_TRUE(shows("HS_HairColor2_0_2.png"));
    EXPECT_THAT(takeSounds(),
                ElementsAre("spray.mp3", "spray.mp3", "spray.mp3", "spray.mp3", "ToolCompleteParticle.mp3"));

    choose(kFlowers);
    touch({510, 400});
    EXPECT_FALSE(shows("HS_SprayBottle*.png"));
}

TEST_F(HairDecoration, TheBottleIsFreeAsSoonAsItsLastPressIsOver) {
    open(2);
    const Point hair = inLayer({510, 620});
    // The second round taps exactly 1.2 s after the first and must get its own four sprays.
    for (int spray = 0; spray < 2; ++spray) {
        takeSounds();
        tap(hair);
        // A tap takes two frames.
        wait(1.2s - 2s / 60.0);
        EXPECT_THAT(takeSounds(), Contains("spray.mp3").Times(4));
    }
}

TEST_F(HairDecoration, ThePagesEndAtBothSidesAndOnlyTheirIconsTakeTaps) {
    open();
    // Tapped directly, because choose() would wait until the panels have settled, and the next tap
    // has to come before that.
    tap("HS_Button1.png");
    wait(0.6s);
    tap("HS_CB2.png");
    wait(0.7s);
    EXPECT_FALSE(shows("Indication Hand.png")) << "The panels were still settling.";

    for (int turn = 0; turn < 2; ++turn) {
        wait(0.3s);
        tap("Main_Panle_Prv.png");
    }
    // Icon 8 belongs to the second page, which has just been turned away. The turn after it finds
    // no page beyond icons 9 and 10.
    tap("HS_CB8.png");
    wait(0.6s);
    tap("Main_Panle_Prv.png");
    EXPECT_THAT(filesOf("HS_CB*"), ElementsAre("HS_CB9.png", "HS_CB10.png"));
    EXPECT_EQ(node("Main_Panle_Prv.png").opacity(), 150);

    // Two turns lead back to the first page, and the third must change nothing.
    for (int turn = 0; turn < 3; ++turn) {
        tap("Main_Panle_Next.png");
        wait(0.45s);
    }
    EXPECT_THAT(filesOf("HS_CB*"), ElementsAre("HS_CB1.png", "HS_CB2.png", "HS_CB3.png", "HS_CB4.png"));
    EXPECT_EQ(node("Main_Panle_Next.png").opacity(), 150);
    EXPECT_EQ(node("Main_Panle_Prv.png").opacity(), 255);
}

TEST_F(HairDecoration, TheCollapsedPanelComesBackExpandedAndNeverDrifts) {
    open();
    const Node& panel = *node("HS_Button1.png").parent();
    tapTab();
    EXPECT_TRUE(shows("Panle_Side_Btn1.png"));
    choose(kPins);
    tapTab();
    EXPECT_FALSE(shows("Panle_Side_Btn1.png"));
    // Collapsed, the panel lies 155 to the left. The positions are compared exactly, so any
    // remainder from the earlier slides would show.
    for (const float x : {-155, 0}) {
        tapTab();
        EXPECT_EQ(panel.position(), Point(x, 0));
    }
}

TEST_F(HairDecoration, APinGoesIntoTheHairOnlyOnceTakenAsAPin) {
    open();
    choose(kPins);
    pick("HS_CP7.png");
    switchTo(kFlowers);
    // The pin was picked but has not been touched while pins were chosen, so it keeps the picture
    // without the underscore.
    touch(kNewSticker);
    EXPECT_TRUE(shows("HS_CPUse7.png"));

    switchTo(kPins);
    touch(kNewSticker);
    EXPECT_TRUE(shows("HS_CPUse_7.png"));
    switchTo(kFlowers);
    // From here on the height of the touch decides, even with flowers chosen: at 307 the pin is
    // out of the hair, and at 309 it is in.
    touch({500, 307});
    EXPECT_TRUE(shows("HS_CPUse7.png"));
    touch({500, 309});
    EXPECT_TRUE(shows("HS_CPUse_7.png"));
}

TEST_F(HairDecoration, OneFingerMovesAStickerAndTwoTurnAndResizeIt) {
    open();
    choose(kJewels);
    pick("HS_JL2.png");
    const Node& sticker = node("HS_JLUse2.png");
    const Point start = at(sticker), held = start + Point{40, 50};
    down(start);
    move(held);
    // The sticker moves by as much as the finger: (500, 336) plus (40, 50).
    EXPECT_LT(distance(sticker.position(), {540, 386}), 0.01f);
    EXPECT_FALSE(shows("SettingDone.png") || shows("SettingLevel.png") || shows("StickerHint.png"));
    EXPECT_THAT(events("java"), Contains("multitouchon"));

    down(held - Point{200, 0}, 1);
    move(held - Point{220, 0}, 1);
    // The second finger's first move just sets the gap of 220 to measure from, and turns nothing.
    EXPECT_EQ(sticker.rotation(), 0);
    move(held - Point{300, 0}, 1);
    // The fingers lie level throughout, so the 90 degrees come from the direction of the line
    // between them and not from a change in it. Widening the gap from 220 to 300 brings the scale
    // to 1.1.
    EXPECT_NEAR(sticker.rotation(), 90, 0.01);
    EXPECT_NEAR(sticker.scale().x, 1.1, 0.001);

    up(1);
    // After two fingers have worked on the sticker, the one that is left no longer moves it, and
    // the buttons are back although that finger is still down.
    move(start);
    EXPECT_LT(distance(sticker.position(), {540, 386}), 0.01f);
    EXPECT_TRUE(shows("SettingDone.png") && shows("SettingLevel.png") && shows("StickerHint.png"));
}

TEST_F(HairDecoration, AHandRestingInACornerNeitherTurnsNorShrinksADraggedSticker) {
    constexpr Point kCorner{1010.5f, 740.5f};
    open();
    choose(kJewels);
    pick("HS_JL2.png");
    Palm palm(game_);
    // The palm lands before the sticker is taken, so it is the first touch on the glass and the
    // carrying finger comes second.
    palm.land(kCorner);
    carryBesideAPalm(node("HS_JLUse2.png"), palm);
    up();
}

TEST_F(HairDecoration, AHandThatRestsOnAButtonOrAStickerChangesNothing) {
    // Finger 0 carries the newest sticker 80 points to the right, and the palm lands once it is taken.
    const auto carry = [&](Palm& palm, Point spot) {
        const Point from = at(node("HS_JLUse2.png"));
        down(from);
        move(from + Point{10, 0});
        palm.land(spot);
        // The comma keeps both calls in the loop's body, so the palm shifts after every move. The
        // finger gets to 70 here and to 80 after the lift.
        for (int step = 2; step <= 7; ++step) move(from + Point{10.f * static_cast<float>(step), 0}), palm.drift();
        palm.lift();
        move(from + Point{80, 0});
        up();
    };
    // The same, with the palm there first and lifting last.
    const auto restThenCarry = [&](Palm& palm, Point spot) {
        const Point from = at(node("HS_JLUse2.png"));
        palm.land(spot), palm.drift(), wait(0.2s);
        down(from);
        for (int step = 1; step <= 8; ++step) move(from + Point{10.f * static_cast<float>(step), 0}), palm.drift();
        up();
        wait(0.2s), palm.drift(), palm.lift();
    };
    const auto tapAnIcon = [&](Palm& palm, Point spot) {
        palm.land(spot), palm.drift(), wait(0.2s);
        tap("HS_JL3.png");
        palm.drift(), wait(0.6s), palm.drift(), palm.lift();
    };

    struct Case {
        std::string_view restsOn;
        std::string_view file;
        std::function<void(Palm&, Point)> play;
        // Switches to the colours before the play, when a touch on the hair would spray.
        bool amongColors = false;
    };
    const Case cases[] = {
        {"a sticker placed near the carried one", "HS_JLUse1.png", carry},
        {"a sticker on the hair, while the colours are out", "HS_JLUse1.png", carry, true},
        {"the hidden Done button", "SettingDone.png", carry},
        {"the hidden level button", "SettingLevel.png", carry},
        {"the faded delete button", "HS_Delete.png", carry},
        {"the Done button before the carry", "SettingDone.png", restThenCarry},
        {"the Done button beside a tap", "SettingDone.png", tapAnIcon},
        {"the level button beside a tap", "SettingLevel.png", tapAnIcon},
        {"the delete button beside a tap", "HS_Delete.png", tapAnIcon},
        {"the panel's tab beside a tap", "Panle_Side_Btn.png", tapAnIcon},
        {"the page arrow beside a tap", "Main_Panle_Prv.png", tapAnIcon},
    };
    for (const auto& [restsOn, file, play, amongColors] : cases) {
        SCOPED_TRACE(restsOn);
        const auto [beside, alone] = playBesideAPalmAndAlone(game_,
                                                             [&](Palm& palm) {
                                                                 open();
                                                                 // Both runs get the same seed, since different
                                                                 // random choices would make them end differently
                                                                 // without any fault of the palm.
                                                                 game_.engine().random = Random(5);
                                                                 choose(kJewels);
                                                                 pick("HS_JL1.png");
                                                                 // Onto the hair, and within the reach of a second
                                                                 // finger that turns the next one.
                                                                 const Point brooch = at(node("HS_JLUse1.png"));
                                                                 // Brings the brooch from (500, 336) to (514, 543), a
                                                                 // spot on the hair that also answers to dye.
                                                                 drag({brooch, brooch + Point{14, 207}});
                                                                 wait(0.2s);
                                                                 pick("HS_JL2.png");
                                                                 if (amongColors) switchTo(kColors);
                                                                 // The place is looked up before the play begins,
                                                                 // while the button is not yet hidden by a carried
                                                                 // sticker.
                                                                 play(palm, at(node(file)));
                                                             },
                                                             {.settle = 3s});
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

TEST_F(HairDecoration, StickersAreRemovedOnlyInDeleteMode) {
    open();
    choose(kFlowers);
    pick("HS_GJ1.png");
    pick("HS_GJ3.png");
    touch({400, 336});
    const Point closeButton = at(*node("HS_GJUse1.png").children().front());
    // Delete mode is off, so a tap where the close button sits must remove nothing.
    tap(closeButton);
    touch(kNewSticker);
    EXPECT_EQ(node("HS_GJUse3.png").z(), 10) << "The one let go last is picked up first.";

    tap("HS_Delete.png");
    // A touch away from the stickers ends delete mode, so it has to be turned on again below.
    touch({800, 100});
    EXPECT_FALSE(shows("close.png"));
    tap("HS_Delete.png");
    tap(closeButton);
    EXPECT_THAT(filesOf("HS_GJUse*"), ElementsAre("HS_GJUse3.png"));
    // With the last sticker gone there is nothing to delete or to turn, so the button and the hint
    // go as well.
    tap("close.png");
    EXPECT_FALSE(shows("HS_GJUse*") || shows("HS_Delete.png") || shows("StickerHint.png"));
}

TEST_F(HairDecoration, AStickerWithThePopupsTagBlocksNothingAndKeepsOneCloseButton) {
    open();
    choose(kFlowers);
    pick("HS_GJ3.png");
    const Node& sticker = node("HS_GJUse3.png");
    // Each release raises the tag by one, from 1 to 557. On the way it passes 555, the tag of the
    // closing popup, and the sticker must still take the taps that follow.
    for (int release = 0; release < 556; ++release) tap(sticker);
    EXPECT_EQ(sticker.tag(), 557);
    EXPECT_THAT(sticker.children(), SizeIs(1));
}

TEST_F(HairDecoration, TheNarratorWaitsForAMovingFingerAndBothWaysOutWork) {
    open();
    takeSounds();
    down({900, 100});
    move({910, 100});
    wait(16s);
    up();
    // The 15 s count from the lift: silence at 14.9 s and one line by 15.1 s.
    wait(14.9s);
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(0.2s);
    EXPECT_THAT(takeSounds(), SizeIs(1));
    tap("SettingLevel.png");
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 0.7, 0.06);

    level(15);
    // Pressed during the opening, when it must be ignored. Had it worked, the level screen would
    // be there before the second press, and the wait below would come out shorter than 0.7 s.
    back();
    wait(1.1s);
    back();
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 0.7, 0.06);
}

}  // namespace
}  // namespace wedding
