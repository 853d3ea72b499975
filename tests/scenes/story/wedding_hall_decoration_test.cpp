/*
 * Decorates the wedding hall from a panel of five items and checks that the pieces, voices and
 * celebration follow the taps. A tap on an item steps it to its next variant, and an item may
 * stand in the hall as two pieces that must change together. The second test slides the panel out
 * and back.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::SizeIs;

class Mandap : public Playthrough {
protected:
    Mandap() { level(11); }
};

TEST_F(Mandap, EveryItemChangesAllItsPiecesTogetherAndTheFinishedHallIsCelebrated) {
    struct Item {
        int number;
        std::size_t pieces;
        std::string voice;
    };
    const Item items[] = {{1, 2, "chooes a stylish chori.mp3"},
                          {2, 2, "Choose the nice chair.mp3"},
                          {3, 2, "pick some nice decorative kalash.mp3"},
                          {4, 1, "select latest design of flooring.mp3"},
                          {5, 1, "Choose colourful curtains.mp3"}};
    for (const auto& [number, pieces, voice] : items) {
        EXPECT_FALSE(node("SettingLevel.png").isBusy());
        // Variant 1 is there from the start, so five taps go from 2 round to 1.
        for (const int variant : {2, 3, 4, 5, 1}) {
            tap(fmt::format("WHD_PanelItem_{}.png", number));
            // The pattern matches the pieces that show the new variant. With two pieces, a count
            // of one would mean that the other kept its old picture.
            EXPECT_THAT(nodes(fmt::format("WHD_Used*_{}_{}.png", number, variant)), SizeIs(pieces)) << number;
        }
        wait(0.6s);
        EXPECT_THAT(sounds(), Contains(voice).Times(1));
    }

    waitForSound("wow! Wedding hall looks so royal and beautiful, thank you so much.mp3", 2s);
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    tap("SettingLevel.png");
    waitForScene("LevelScreen", 1s);
}

TEST_F(Mandap, ThePanelSlidesAwayAndBackAndIgnoresItsToggleMeanwhile) {
    const Point open = at("WHD_PanelItem_1.png");
    tap("WHD_Panel_Button_1.png");
    wait(0.2s);
    // Tapped while the panel is still sliding. If this tap counted, it would call the panel back
    // and the item would show below.
    tap("WHD_Panel_Button_2.png");
    wait(1s);
    EXPECT_FALSE(shows("WHD_PanelItem_1.png"));
    EXPECT_GT(at("WHD_Panel_Button_2.png").x, 0) << "the toggle stays within reach";

    tap("WHD_Panel_Button_2.png");
    wait(0.6s);
    EXPECT_TRUE(shows("WHD_Panel_Button_1.png"));
    // Compares with the place noted before the first slide, so a panel that drifted on its way out
    // and back would fail.
    EXPECT_NEAR(at("WHD_PanelItem_1.png").x, open.x, 0.01f);
}

}  // namespace
}  // namespace wedding
