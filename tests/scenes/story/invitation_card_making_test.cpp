/*
 * Makes an invitation card by tapping thumbnails, each of which steps its category to the next
 * design. Card and pattern share one picture whose name holds both numbers, while characters,
 * decorations and texts have pictures of their own. The tests follow the designs round, the single
 * celebration and the press that blocks further taps.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Invitation : public Playthrough {
protected:
    enum Category { kCard = 1, kPattern, kCharacter, kDecoration, kText };

    Invitation() { level(5); }

    Node& thumbnail(int category) { return node(fmt::format("Invitation_MainThumb_{}.png", category)); }
    void choose(int category) {
        tap(thumbnail(category));
        // Outlasts the thumbnail's press, during which another tap is ignored; without it,
        // repeated choices would be lost.
        wait(0.35s);
    }
};

TEST_F(Invitation, EveryDesignComesRoundAndTheFinishedCardIsCelebratedOnce) {
    waitForSound("lets make a invitation card.mp3", 1.1s);
    // Card 1 lies there from the start, so the first tap brings 2 and the fifth returns to 1.
    for (const int card : {2, 3, 4, 5, 1}) {
        choose(kCard);
        EXPECT_TRUE(shows(fmt::format("Invitation_Card_{}.png", card)));
    }

    struct Family {
        Category category;
        std::string_view name;
        int count;
    };
    for (const auto& [category, name, count] :
         {Family{kCharacter, "CardChacter", 10}, {kDecoration, "CardDecoration", 5}, {kText, "Text", 5}}) {
        EXPECT_FALSE(shows(fmt::format("Invitation_{}_*", name)));
        // Two taps more than there are designs, to see the wrap: with ten characters, tap 10 gives
        // 10 % 10 + 1 = 1 and tap 11 gives 2.
        for (int taps = 0; taps < count + 2; ++taps) {
            choose(category);
            EXPECT_TRUE(shows(fmt::format("Invitation_{}_{}.png", name, taps % count + 1))) << name << taps;
        }
    }

    down(at(thumbnail(kPattern)));
    EXPECT_FALSE(node("SettingLevel.png").isBusy()) << "the celebration waits for the finger to lift";
    up();
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    // A further choice after the celebration, so that the counts below would show a second one.
    choose(kText);
    wait(1s);
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    EXPECT_THAT(sounds(), Contains("Wow Card is ready, it looks very nice.mp3").Times(1));
    EXPECT_THAT(sounds(), Contains("Select a nice sticker.mp3").Times(2));

    tap("SettingLevel.png");
    waitForScene("LevelScreen", 1s);
}

TEST_F(Invitation, APatternAndACardEachKeepTheirPlaceWhileTheOtherChanges) {
    choose(kCard);
    for (const int pattern : {1, 2, 3, 4, 5, 1}) {
        choose(kPattern);
        EXPECT_TRUE(shows(fmt::format("Invitation_CardPattern_{}_2.png", pattern)));
        // Starts after card 2 and ends on it, so each pattern is first seen with card 2 in the
        // check above.
        for (const int card : {3, 4, 5, 1, 2}) {
            choose(kCard);
            EXPECT_TRUE(shows(fmt::format("Invitation_CardPattern_{}_{}.png", pattern, card)));
        }
        EXPECT_FALSE(shows("Invitation_Card_*"));
    }
}

TEST_F(Invitation, AThumbnailIgnoresATapDuringItsPress) {
    tap(thumbnail(kCard));
    takeSounds();
    tap(thumbnail(kCard));
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_TRUE(shows("Invitation_Card_2.png"));
}

}  // namespace
}  // namespace wedding
