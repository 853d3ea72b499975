#include "engine/storage/files.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using namespace testing;

enum Category { kColors = 1, kFlowers, kPins, kJewels };

constexpr Point kNewSticker{500, 336};

class HairDecoration : public Playthrough {
protected:
    void open(int style = 1) {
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
        tap("Panle_Side_Btn*.png");
        wait(1.25s);
    }
    void switchTo(Category category) {
        tapTab();
        choose(category);
    }
    /// Turns the pages until the icon shows.
    void pick(std::string_view icon) {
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

    /// The picture of the uppermost hair layer that is opaque at a point of the scene.
    std::string hairSeenAt(Point point) {
        std::string seen, error;
        for (const Node* hair : nodes("HS_HairColor*")) {
            const Image image = Image::decode(files().read(fileOf(*hair)).value(), error).value();
            const Point pixel = point - hair->boundingBox().origin();
            if (hair->contains(point) && image.at(int(pixel.x), image.height() - 1 - int(pixel.y)).a > 200)
                seen = fileOf(*hair);
        }
        return seen;
    }
};

TEST_F(HairDecoration, EveryItemIsTriedAndTheSceneIsFinished) {
    open();
    EXPECT_THAT(takeSounds(), ElementsAre("hair styles are incomplete.mp3"));
    choose(kColors);
    for (int color = 1; color <= 10; ++color) {
        pick(fmt::format("HS_CB{}.png", color));
        touch({514, 600});
        wait(1.1s);
        EXPECT_TRUE(shows(fmt::format("HS_HairColor1_{}_1.png", color)));
    }
    for (const auto& [category, prefix] : {std::pair{kFlowers, "HS_GJ"}, {kPins, "HS_CP"}, {kJewels, "HS_JL"}}) {
        EXPECT_FALSE(node("SettingDone.png").isBusy());
        switchTo(category);
        for (int item = 1; item <= 20; ++item) {
            pick(fmt::format("{}{}.png", prefix, item));
            touch(kNewSticker);
            EXPECT_TRUE(shows(fmt::format("{}Use{}{}.png", prefix, category == kPins ? "_" : "", item)));
        }
    }
    EXPECT_EQ(node("SettingDone.png").actionCount(), 1);
    EXPECT_THAT(takeSounds(), IsSupersetOf({"Select some flowery accessories.mp3", "Select some trendy pins.mp3",
                                            "Pick some traditional accessories.mp3", "amazing.mp3", "pretty.mp3"}));

    tap("SettingDone.png");
    tap("SettingLevel.png");
    back();
    EXPECT_NEAR(waitUntil([this] { return hasClass("WellDonePopup"); }).count(), 2.4, 0.06);
    EXPECT_THAT(takeSounds(), IsSupersetOf({"common pick.mp3", "PhaseCompleteParticle.mp3"}));
    EXPECT_FALSE(shows("SettingDone.png") || shows("HS_Delete.png"));
    wait(2s);
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
}

TEST_F(HairDecoration, EveryLayerOfEveryStyleTakesColourWhereItIsSeen) {
    struct Spray {
        Point at;
        std::vector<int> layers;
    };
    const std::vector<Spray> spraysByStyle[] = {
        {{{480, 610}, {1}}, {{510, 360}, {2}}, {{380, 480}, {3, 4}}},
        {{{510, 620}, {1}}, {{510, 400}, {2}}, {{560, 490}, {3, 4}}},
        {{{510, 650}, {1}}, {{398, 504}, {2}}, {{632, 504}, {3}}, {{510, 420}, {4}}},
        {{{630, 580}, {1}}, {{510, 480}, {2}}, {{510, 660}, {3}}},
        {{{420, 385}, {1}}, {{514, 543}, {2, 3, 4}}},
        {{{510, 620}, {1, 2, 3, 4}}, {{510, 400}, {5}}},
        {{{510, 660}, {1}}, {{600, 500}, {2, 3, 4, 5, 6}}},
        {{{510, 640}, {1}}, {{510, 300}, {2}}, {{510, 520}, {3}}},
        {{{470, 690}, {1}}, {{516, 516}, {2, 3}}},
        {{{510, 620}, {1}}, {{510, 370}, {2}}, {{580, 465}, {3, 4}}},
    };
    for (int style = 1; style <= 10; ++style) {
        SCOPED_TRACE(style);
        open(style);
        choose(kColors);
        pick("HS_CB3.png");
        const std::string dyed = fmt::format("HS_HairColor{}_{}_", style, style == 1 ? 3 : 8);
        Names expected;
        for (const Spray& spray : spraysByStyle[style - 1]) {
            EXPECT_THAT(hairSeenAt(spray.at), HasSubstr("_0_"));
            touch(spray.at);
            wait(1.1s);
            for (const int layer : spray.layers) expected.push_back(fmt::format("{}{}.png", dyed, layer));
            EXPECT_THAT(filesOf(dyed + "*"), UnorderedElementsAreArray(expected));
            EXPECT_THAT(hairSeenAt(spray.at), StartsWith(dyed));
        }
        EXPECT_THAT(filesOf("HS_HairColor*"), UnorderedElementsAreArray(expected));
        touch({514, 543});
        EXPECT_TRUE(shows("HS_SprayBottle*.png")) << "The hint points at no region.";
    }
}

TEST_F(HairDecoration, ASprayNeedsNoIconAndTakesItsTime) {
    open(2);
    takeSounds();
    tap(inLayer({510, 620}));
    EXPECT_NEAR(waitUntil([this] { return shows("HS_HairColor2_10_1.png"); }).count(), 1, 0.05);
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
    tap("HS_Button1.png");
    wait(0.6s);
    tap("HS_CB2.png");
    wait(0.7s);
    EXPECT_FALSE(shows("Indication Hand.png")) << "The panels were still settling.";

    for (int turn = 0; turn < 2; ++turn) {
        wait(0.3s);
        tap("Main_Panle_Prv.png");
    }
    tap("HS_CB8.png");
    wait(0.6s);
    tap("Main_Panle_Prv.png");
    EXPECT_THAT(filesOf("HS_CB*"), ElementsAre("HS_CB9.png", "HS_CB10.png"));
    EXPECT_EQ(node("Main_Panle_Prv.png").opacity(), 150);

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
    touch(kNewSticker);
    EXPECT_TRUE(shows("HS_CPUse7.png"));

    switchTo(kPins);
    touch(kNewSticker);
    EXPECT_TRUE(shows("HS_CPUse_7.png"));
    switchTo(kFlowers);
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
    EXPECT_LT(distance(sticker.position(), {540, 386}), 0.01f);
    EXPECT_FALSE(shows("SettingDone.png") || shows("SettingLevel.png") || shows("StickerHint.png"));
    EXPECT_THAT(events("java"), Contains("multitouchon"));

    down(held - Point{200, 0}, 1);
    move(held - Point{220, 0}, 1);
    EXPECT_EQ(sticker.rotation(), 0);
    move(held - Point{300, 0}, 1);
    EXPECT_NEAR(sticker.rotation(), 90, 0.01);
    EXPECT_NEAR(sticker.scale().x, 1.1, 0.001);

    up(1);
    move(start);
    EXPECT_LT(distance(sticker.position(), {540, 386}), 0.01f);
    EXPECT_TRUE(shows("SettingDone.png") && shows("SettingLevel.png") && shows("StickerHint.png"));
}

TEST_F(HairDecoration, StickersAreRemovedOnlyInDeleteMode) {
    open();
    choose(kFlowers);
    pick("HS_GJ1.png");
    pick("HS_GJ3.png");
    touch({400, 336});
    const Point closeButton = at(*node("HS_GJUse1.png").children().front());
    tap(closeButton);
    touch(kNewSticker);
    EXPECT_EQ(node("HS_GJUse3.png").z(), 10) << "The one let go last is picked up first.";

    tap("HS_Delete.png");
    touch({800, 100});
    EXPECT_FALSE(shows("close.png"));
    tap("HS_Delete.png");
    tap(closeButton);
    EXPECT_THAT(filesOf("HS_GJUse*"), ElementsAre("HS_GJUse3.png"));
    tap("close.png");
    EXPECT_FALSE(shows("HS_GJUse*") || shows("HS_Delete.png") || shows("StickerHint.png"));
}

TEST_F(HairDecoration, AStickerWithThePopupsTagBlocksNothingAndKeepsOneCloseButton) {
    open();
    choose(kFlowers);
    pick("HS_GJ3.png");
    const Node& sticker = node("HS_GJUse3.png");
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
    wait(14.9s);
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(0.2s);
    EXPECT_THAT(takeSounds(), SizeIs(1));
    tap("SettingLevel.png");
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 0.7, 0.06);

    level(15);
    back();
    wait(1.1s);
    back();
    EXPECT_NEAR(waitForScene("LevelScreen").count(), 0.7, 0.06);
}

}  // namespace
}  // namespace wedding
