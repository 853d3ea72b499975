/*
 * Plays SceneFrame through simulated touches and checks which of them its handlers get to hear.
 * Small frames record what reaches them, as a count, a dragged picture or lines of text; the
 * fixture launches the game, puts one of them into a fresh scene, and then taps, moves and waits.
 * Fingers that merely rest are filtered out before the handlers, so the tests compare whole
 * records, including what must be absent from them. Timing and the order in which fingers land and
 * lift are part of what is tested.
 */
#include "kit/scene_frame.h"

#include <fmt/core.h>

#include "kit/gates.h"
#include "kit/holding_finger.h"
#include "kit/sprites.h"

#include "support/playthrough.h"

namespace wedding {
namespace {

using namespace testing;

// The spots are in the layer's own coordinates, where -60 is left of the origin, so a test turns
// them into touch points with inLayer.
constexpr Point kLevelSpot{-60, 700};
constexpr Point kNextSpot{1090, 700};
constexpr Point kPreviousSpot{900, 700};

class Sample : public SceneFrame {
public:
    explicit Sample(NavButton level, std::string_view onwardImage) : level_(std::move(level)), onward_(onwardImage) {}

    int touchesHeard = 0;

private:
    void build() override {
        // The position is filled in here, so a test describes just the behaviour of the button,
        // and a position it gave would be replaced.
        level_.position = kLevelSpot;
        addLevelButton(level_);
        addNextButton({.image = onward_, .position = kNextSpot});
        addPreviousButton({.image = onward_, .position = kPreviousSpot});
    }

    bool onTouchesBegan(const Touch& touch) override {
        // Counted before the base class handles the touch, so a touch that the base takes for a
        // button counts too.
        ++touchesHeard;
        return SceneFrame::onTouchesBegan(touch);
    }

    NavButton level_;
    // This is a view and not a copy: the text has to outlive the frame, as the literals in the
    // tests do.
    std::string_view onward_;
};

/// Hands its picture to the first finger that lands.
class Dragging : public SceneFrame {
public:
    Sprite* picture = nullptr;

private:
    void build() override { picture = createSprite(this, "Indication Hand.png", kScreenCenter); }

    bool onTouchesBegan(const Touch& touch) override {
        // given_ limits this to one touch. A later finger is handed nothing here, so whether it
        // moves the picture is decided by SceneFrame alone.
        if (firstTime(given_)) setDraggedNode(picture, touch);
        return true;
    }

    bool given_ = false;
};

/// Notes what it hears, one finger at a time, beside a picture in the middle.
class Listening : public SceneFrame {
public:
    std::vector<std::string> heard;

private:
    void build() override { createSprite(this, "Indication Hand.png", kScreenCenter); }

    bool onTouchesBegan(const Touch& touch) override { return note("began", touch); }
    void onTouchesMoved(const Touch& touch) override { note("moved", touch); }
    void onTouchesEnded(const Touch& touch) override { note("ended", touch); }

    // The previous point is recorded as well, because it shows where a move that was held back at
    // first is said to start.
    bool note(std::string_view what, const Touch& touch) {
        heard.push_back(fmt::format("{} {} ({}, {}) from ({}, {})", what, touch.id, touch.location.x, touch.location.y,
                                    touch.previous.x, touch.previous.y));
        return true;
    }
};

constexpr Point kButtonA{300, 300};
constexpr Point kButtonB{700, 300};
constexpr Point kToy{512, 600};
constexpr Point kShelf{512, 100};
constexpr Point kPad{150, 600};

/// Two buttons, a toy, a shelf, and a pad that listens for itself, as a painter does. It notes what it hears.
class Buttons : public SceneFrame {
public:
    std::vector<std::string> heard;
    Sprite* buttonA = nullptr;

private:
    void build() override {
        // There is one thing of each kind, control, plain sprite and scenery, and a second
        // control, so that a case can put the resting hand on one and the playing finger on
        // another.
        buttonA = asControl(createSprite(this, "Indication Hand.png", kButtonA));
        asControl(createSprite(this, "Indication Hand.png", kButtonB));
        createSprite(this, "Indication Hand.png", kToy);
        asScenery(createSprite(this, "Indication Hand.png", kShelf));
        Node* pad = add<Node>();
        const auto onPad = [](Point point) { return distance(point, kPad) < 40; };
        // The pad's touches do not come through the frame's handlers, so its listener has to be
        // wrapped in the filter itself. onPad tells the filter which landings are on something.
        pad->listen(withoutRestingHands(*pad,
                                        TouchListener{.onBegan =
                                                          [this, onPad](const Touch& touch) {
                                                              // Refusing the touch leaves it to the other
                                                              // listeners, so a finger off the pad can still reach
                                                              // the frame.
                                                              if (!onPad(touch.location)) return false;
                                                              heard.push_back("pad");
                                                              return true;
                                                          }},
                                        onPad));
    }

    bool onTouchesBegan(const Touch& touch) override {
        if (isTouched(buttonA)) heard.push_back("A");
        if (distance(touch.location, kButtonB) < 20) heard.push_back("B");
        if (distance(touch.location, kToy) < 20) heard.push_back("toy");
        if (distance(touch.location, kShelf) < 20) heard.push_back("shelf");
        return true;
    }
};

class Frame : public Playthrough {
protected:
    Frame() { launch(); }

    /// With next and previous buttons of that image, or without one.
    Sample& open(NavButton level = {}, std::string_view onwardImage = {}) {
        return open<Sample>(std::move(level), onwardImage);
    }
    template <class T, class... Arguments>
    T& open(Arguments&&... arguments) {
        auto scene = makeNode<Scene>();
        T* opened = scene->add<T>(std::forward<Arguments>(arguments)...);
        director().replaceScene(scene);
        // The frame lets the change of scene take effect before a test touches it. The returned
        // reference belongs to that scene, so it must not be used after the next open.
        frame();
        return *opened;
    }
};

TEST_F(Frame, EachPressLeavesInItsOwnTimeAndTakesNoSecondTap) {
    const std::pair<NavButton, double> cases[] = {
        {{.press = kShortPress}, 0.6},
        {{.press = kSoftPress}, 0.6},
        {{.inputOff = InputOff::Everything, .press = kQuickPress}, 0.3},
        {{.stopsActions = true, .press = kPulsePress}, 0.3},
    };
    for (const auto& [button, seconds] : cases) {
        Sample& sample = open(button);
        const Seconds start = time();
        tap(inLayer(kLevelSpot));
        tap(inLayer(kLevelSpot));
        // The second tap falls into the running press and must not reach the frame.
        EXPECT_EQ(sample.touchesHeard, 1);
        waitForScene("LevelScreen");
        // For a press of 0.6 seconds the level screen has to be there between 0.66 and 0.74
        // seconds after the first tap.
        EXPECT_NEAR((time() - start).count(), seconds + 0.1, 0.04);
        // This holds for InputOff::Everything too: whatever the press switched off has to be on
        // again in the next scene.
        EXPECT_TRUE(input().isEnabled());
    }
}

TEST_F(Frame, AButtonStopsOnlyWhatItsDataSays) {
    for (const bool stops : {true, false}) {
        Sample& sample = open({.stopsActions = stops, .stopsEffects = stops});
        // The wait outlasts the test, so isBusy can turn false here just because the tap stopped
        // it.
        sample.run(engine::wait(9s));
        const SoundId voice = audio().playEffect("welldone.mp3");
        tap(inLayer(kLevelSpot));
        EXPECT_EQ(sample.isBusy(), !stops);
        EXPECT_EQ(audio().isEffectPlaying(voice), !stops);
        // The press sound has to be playing in both cases, so stopping the effects must not
        // silence the button's own.
        EXPECT_THAT(playingSounds(), Contains("Other button.mp3"));
    }
}

TEST_F(Frame, AButtonWithoutAnImageTakesNoTouchEvenOnItsVerySpot) {
    Sample& sample = open();
    tap(inLayer(kNextSpot));
    tap(inLayer(kPreviousSpot));
    // Both taps arrive as plain touches, and the level stays where it was.
    EXPECT_EQ(sample.touchesHeard, 2);
    EXPECT_EQ(state().RunningLevel, 1);

    // With an image the same spots work: next takes the level from 1 to 2, and previous, in the
    // scene opened after it, back to 1.
    open({}, "SettingNext.png");
    tap(inLayer(kNextSpot));
    EXPECT_EQ(state().RunningLevel, 2);
    waitForScene("IntroductionPopup");

    open({}, "SettingNext.png");
    tap(inLayer(kPreviousSpot));
    EXPECT_EQ(state().RunningLevel, 1);
}

TEST_F(Frame, TheLatestHoldDecidesWhenTouchComesBack) {
    Sample& sample = open();
    sample.HoldTouchOff(5s);
    // The later call replaces the earlier one although it is shorter: touch is still off after 0.9
    // seconds and back after 1.1, not after 5.
    sample.HoldTouchOff(1s);
    wait(0.9s);
    tap(kScreenCenter);
    EXPECT_EQ(sample.touchesHeard, 0);
    wait(0.2s);
    tap(kScreenCenter);
    EXPECT_EQ(sample.touchesHeard, 1);
}

TEST_F(Frame, TheDraggedNodeFollowsTheFingerThatHoldsItAndNoOther) {
    const Dragging& scene = open<Dragging>();
    const auto place = [&] { return at(*scene.picture); };
    down({300, 300});
    move({310, 320});
    // The picture goes to the finger itself. Shifted from the centre by the finger's step of (10,
    // 20), it would be at (522, 404) instead.
    EXPECT_EQ(place(), Point(310, 320));

    down({40, 40}, 1);
    move({42, 41}, 1);
    move({44, 40}, 1);
    up(1);
    EXPECT_EQ(place(), Point(310, 320)) << "a hand resting on the glass moves nothing";
    move({330, 340});
    EXPECT_EQ(place(), Point(330, 340));

    // It stays the dragged node when its finger lifts, and goes with the next one that lands.
    up();
    down({500, 500}, 2);
    move({520, 510}, 2);
    EXPECT_EQ(place(), Point(520, 510));
}

TEST_F(Frame, AFingerOnNothingIsHeardOnlyOnceItPlays) {
    const Listening& scene = open<Listening>();
    const auto heard = [&] { return scene.heard; };
    constexpr Point kNothing{40, 40};

    // It rests, drifting, and lifts after a while: it was never there.
    down(kNothing, 1);
    // Each point is at most 6 units from the landing, which is too little to count as playing.
    for (const Point drift : {Point{3, 2}, Point{4, -4}, Point{0, 6}}) move(kNothing + drift, 1);
    wait(0.5s);
    up(1);
    EXPECT_THAT(heard(), IsEmpty());

    // Beside a finger that plays, a tap there is a hand that rests too.
    down(kScreenCenter);
    down(kNothing, 1);
    up(1);
    up();
    EXPECT_THAT(heard(), ElementsAre("began 0 (512, 384) from (512, 384)", "ended 0 (512, 384) from (512, 384)"));

    // Alone, a short tap there is a tap.
    tap(kNothing);
    // The record is not cleared between the steps, so the underscores pass over the entries of the
    // earlier ones.
    EXPECT_THAT(heard(), ElementsAre(_, _, "began 0 (40, 40) from (40, 40)", "ended 0 (40, 40) from (40, 40)"));

    // A finger that goes on is heard from where it landed.
    down(kNothing, 2);
    move(kNothing + Point{5, 5}, 2);
    move(kNothing + Point{20, 0}, 2);
    // The first step, about 7 units, is still held back and leaves no trace. At 20 units the
    // landing is told, followed by one move straight from (40, 40), not from (45, 45).
    EXPECT_THAT(heard(), ElementsAre(_, _, _, _, "began 2 (40, 40) from (40, 40)", "moved 2 (60, 40) from (40, 40)"));
}

TEST_F(Frame, AButtonAnswersATapButNotAHandThatRestsOnIt) {
    // Finger 1 is the hand that rests; `rest` lands it on its spot and `lift` lifts it after drifting there.
    const auto rest = [this](Point spot) { down(spot, 1); };
    // Both steps stay within 4 units of the spot, so the finger lifts as one that rested and not
    // as one that moved.
    const auto lift = [this](Point spot) {
        move(spot + Point{3, 1}, 1);
        move(spot + Point{2, -2}, 1);
        up(1);
    };
    struct Case {
        std::string_view what;
        std::function<void()> play;
        std::vector<std::string> heard;
    };
    // Company decides: alone on a button, even a hold of 1.5 seconds gives "A", but beside a
    // finger that plays elsewhere the button stays silent, whichever of the two lands or lifts
    // first. The shelf answers a short tap, but not a hand that lies there for 0.6 seconds.
    const std::vector<Case> cases{
        {"a tap", [&] { tap(kButtonA); }, {"A"}},
        {"a long press alone", [&] { down(kButtonA), wait(1.5s), up(); }, {"A"}},
        {"a tap beside a hand on nothing",
         [&] {
             rest({40, 40}), tap(kButtonA), lift({40, 40});
         },
         {"A"}},
        {"a tap beside a hand on the other button",
         [&] { rest(kButtonB), wait(0.2s), tap(kButtonA), wait(0.6s), lift(kButtonB); },
         {"A"}},
        {"a tap beside a hand on the shelf", [&] { rest(kShelf), tap(kButtonA), wait(0.6s), lift(kShelf); }, {"A"}},
        {"a hand on it while a finger plays",
         [&] { down(kToy), rest(kButtonA), wait(0.4s), lift(kButtonA), up(); },
         {"toy"}},
        {"a hand on it that lifts after the playing finger",
         [&] { down(kToy), rest(kButtonA), up(), lift(kButtonA); },
         {"toy"}},
        {"a hand on it before a finger plays", [&] { rest(kButtonA), down(kToy), up(), lift(kButtonA); }, {"toy"}},
        {"a hand on it while a finger paints", [&] { down(kPad), rest(kButtonA), lift(kButtonA), up(); }, {"pad"}},
        {"a hand on it that slides while a finger plays",
         [&] {
             // On empty ground a lone finger that went 20 units was heard. Here 30 units must not
             // be enough, because another finger is playing.
             down(kToy), rest(kButtonA), move(kButtonA + Point{30, 0}, 1), up(1), up();
         },
         {"toy"}},
        {"a hand on the shelf", [&] { rest(kShelf), wait(0.6s), lift(kShelf); }, {}},
        {"a tap on the shelf", [&] { tap(kShelf); }, {"shelf"}},
    };
    for (const auto& [what, play, heard] : cases) {
        // Each case needs a fresh frame, since heard keeps growing for as long as a scene lives.
        Buttons& scene = open<Buttons>();
        play();
        EXPECT_EQ(scene.heard, heard) << what;
    }

    // What is hidden answers no touch, and a hand there rests.
    Buttons& scene = open<Buttons>();
    scene.buttonA->setVisible(false);
    tap(kButtonA);
    down(kToy);
    rest(kButtonA);
    lift(kButtonA);
    up();
    EXPECT_THAT(scene.heard, ElementsAre("toy"));
}

TEST_F(Frame, ASecondFingerJoinsAGestureOnlyOnOrNearItsThing) {
    // The thing's own size around its box: 40 by 20 on each side.
    const GestureFingers::Landing kBox{.box = Rect::from({100, 100}, {40, 20})};
    struct Case {
        Point landing;
        bool joins;
    };
    // The box spans x 100 to 140 and y 100 to 120, so the reach is x 60 to 180 and y 80 to 140.
    // The corners (60, 80) and (180, 140) still join, while x 59 and y 141 are one unit too far.
    for (const auto [landing, joins] : {Case{{120, 110}, true}, Case{{60, 80}, true}, Case{{180, 140}, true},
                                        Case{{59, 110}, false}, Case{{120, 141}, false}, Case{{500, 600}, false}}) {
        down({120, 110});
        down(landing, 1);
        GestureFingers fingers;
        fingers.take({.id = 0});
        const Touch second{.id = 1, .location = landing};
        auto box = kBox;
        box.point = landing;
        EXPECT_EQ(fingers.join(second, box), joins) << landing.x << ", " << landing.y;
        EXPECT_EQ(fingers.isPinching(), joins);
        up(1);
        // Nobody tells fingers about the lift, so isPinching has to find out for itself that
        // finger 1 is gone.
        EXPECT_FALSE(fingers.isPinching());
        up();
    }
}

}  // namespace
}  // namespace wedding
