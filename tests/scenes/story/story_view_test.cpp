/*
 * Holds the phone call as a player would, by waiting for a line, tapping an answer and watching
 * whose lips move. play() carries out one exchange from the script with the help of choose() and
 * expectSaid(), and the longer tests chain such exchanges. The rest cover taps that come too
 * early, a wrong answer with its replay, and labels that overlap.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/label.h"
#include "scenes/story/conversation_script.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PhoneCall : public Playthrough {
protected:
    PhoneCall() { level(1); }

    void waitForText(std::string_view text) {
        waitUntil([&] { return showsText(text); }, 20s, text);
    }
    /// Taps the first words of an answer as soon as it is offered.
    void choose(std::string_view text) {
        waitForText(text);
        const Node& label = nodeWithText(text);
        // Aims at the first row near the left edge, because the middle of a label can lie under
        // the box of another.
        tap(label.toWorld({30, label.size().height - 16}));
    }
    bool isSpeaking(Speaker speaker) {
        const auto& caller =
            node<SkeletonAnimation>(speaker == Speaker::Groom ? "Boy for Front.json" : "Front_Boy_Girl.json");
        // Value() gives the matcher's result as a bool, so a caller's silence can be checked as
        // well as speech.
        return testing::Value(caller.playingAnimations(), Contains(HasSubstr("Lipsing")));
    }
    void expectSaid(const Speech& speech, Speaker speaker) {
        waitForSound(speech.voiceFile());
        wait(0.2s);
        // Looks at both callers, so a listener whose lips move fails the check just as a silent
        // speaker does.
        for (const Speaker each : {Speaker::Bride, Speaker::Groom})
            EXPECT_EQ(isSpeaking(each), each == speaker) << speech.text;
    }
    /// Plays an exchange with its last right answer.
    void play(const Exchange& exchange) {
        // Searches from the back to find the last right answer. An exchange needs at least one,
        // since the result of the search is used without comparing it to rend().
        const Speech& reply =
            std::find_if(exchange.answers.rbegin(), exchange.answers.rend(), [](const Answer& answer) {
                return answer.isRight;
            })->speech;
        expectSaid(exchange.line, exchange.speaker);
        EXPECT_TRUE(showsText(exchange.line.text));
        choose(reply.text);
        expectSaid(reply, exchange.answerer());
    }
};

TEST_F(PhoneCall, RightAnswersLeadThroughTheCallToTheNextLevel) {
    for (int view = 1; const Exchange& exchange : conversationScript()) {
        play(exchange);
        shot(fmt::format("call_{:02}", view++));
    }
    waitForSound("PhaseCompleteParticle.mp3");
    // The next level is already recorded here, before the scene is left.
    EXPECT_EQ(state().RunningLevel, 2);

    wait(1.5s);
    shot("call_ending");
    EXPECT_FALSE(shows("Story_popup.png"));
    tap("SettingLevel.png");
    // Counted after the wait of 1.5 s, so the call gives way about six seconds after its
    // completion. The tap on the level button does not send it to LevelScreen instead.
    EXPECT_NEAR(waitForScene("IntroductionPopup").count(), 4.5, 0.15);
}

TEST_F(PhoneCall, OneAnswerCountsAndOnlyOnceTheLineIsSpoken) {
    wait(3.4s);
    takeSounds();
    // The label can already be found but is not yet on offer, so the tap does nothing and makes no
    // sound.
    tap(nodeWithText("Hello!"));
    EXPECT_THAT(takeSounds(), IsEmpty());

    choose("Hello!");
    EXPECT_FALSE(isSpeaking(Speaker::Groom));
    // A second answer to the same line. The list of sounds below has a single tap, which shows
    // that this one was ignored.
    choose("I have no idea");
    waitForText("I am doing good!");
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", "Hello!.mp3", "So how are you doing_.mp3"));

    tap(nodeWithText("Kethran!My parents*"));  // The fifth row, which this exchange does not use.
    EXPECT_THAT(takeSounds(), IsEmpty());
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
    EXPECT_EQ(state().RunningLevel, 1);
}

TEST_F(PhoneCall, AWrongAnswerIsSpokenToItsEndAndThenTheCallCanStartAgain) {
    waitForText("I have no idea");
    tap(*nodes("Story_checkbox.png").front());
    EXPECT_NEAR(waitUntil([&] { return hasClass("GameOver"); }).count(), 1 + 1.98, 0.06);
    EXPECT_TRUE(shows("Story_correct.png"));
    EXPECT_EQ(nodeOfClass("GameOver").tag(), 2222);
    shot("call_lost");

    tap("Replay.png");
    waitUntil([&] { return !hasClass("GameOver"); });
    // The first answer is offered again, so the replay starts the call from its beginning.
    choose("Hello!");
    waitForText("So how are you doing?");
}

TEST_F(PhoneCall, WhereLabelsOverlapTheWordsUnderTheFingerAreChosen) {
    for (const Exchange& exchange : conversationScript().first(5)) play(exchange);
    choose("You are surprising*");  // The box of the wrong answer above covers these words.
    waitForText("And tell me something about your family");
}

}  // namespace
}  // namespace wedding
