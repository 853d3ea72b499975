/*
 * Runs actions and timers on one node, lets simulated time pass in frames of a sixtieth of a
 * second, and checks the node's state at chosen moments. Steps that have no visible effect add
 * letters to heard_, whose order and length tell which steps ran, how often and when. Actions
 * started separately on a node run side by side, while sequences, repeats, spawns and easings
 * drive the actions they wrap.
 */
#include "engine/action/actions.h"
#include "engine/scene/progress_bar.h"
#include "support/stage.h"

namespace engine {
namespace {

class ActionTest : public Stage {
protected:
    /// A callback step that adds a letter to `heard_`.
    Action say(char letter) {
        return call([this, letter] { heard_ += letter; });
    }
    /// A step that adds a letter when it ends or is stopped.
    Action sayOnStop(char letter, Seconds duration) {
        return Action::step(duration,
                            [=, this](Node&) { return Action::Effect{.stop = [=, this] { heard_ += letter; }}; });
    }

    Node* node_ = scene().add<Node>();
    std::string heard_;
};

TEST_F(ActionTest, DelaysAndEndlessRepeatsCountAsRunningButTimersAndChildrenDoNot) {
    node_->scheduleOnce("later", 9s, [] {});
    node_->add<Node>()->run(wait(9s));
    EXPECT_FALSE(node_->isBusy());

    node_->run(wait(0.5s));
    // The tag lets the endless repeat be found and stopped alone after the half-second wait beside
    // it has ended.
    node_->run(repeat(rotateBy(1, 0.01s), 4'294'967'295).tagged(7));
    EXPECT_EQ(node_->actionCount(), 2);
    pass(0.5s);
    EXPECT_EQ(node_->actionCount(), 1);
    EXPECT_TRUE(node_->isRunningAction(7));
    node_->stopAction(7);
    EXPECT_FALSE(node_->isBusy());
}

TEST_F(ActionTest, TheLaterToWinsAndByMovesAddUpAlsoWhileHidden) {
    node_->setVisible(false);
    node_->run(scaleTo(5, 1s));
    node_->run(scaleTo(3, 1s));
    node_->run(moveBy({100, 0}, 1s));
    node_->run(jumpBy({20, 40}, 50, 1, 1s));
    pass(0.5s);
    // Halfway, the move adds 50 to x; the jump adds 10 to x and 20 to y, plus its full height of
    // 50, which gives (60, 70). At the end the height is gone and (120, 40) remains.
    EXPECT_THAT(node_->position(), IsAt(60, 70));
    pass(0.5s);
    EXPECT_THAT(node_->position(), IsAt(120, 40));
    EXPECT_EQ(node_->scale(), Point(3, 3));
}

TEST_F(ActionTest, AToReadsItsStartWhenItsStepStartsAndEndsExactly) {
    node_->run(sequence(
        wait(0.5s), spawn(moveTo({0.1f, 0.7f}, 1s), fadeTo(254, 0.33s), rotateTo(350, 1s), tintTo({1, 2, 3}, 0.77s))));
    pass(0.25s);
    // Moved during the wait, so a target action that had read its start when run() was called
    // would set out from the wrong place.
    node_->setPosition({100.1f, 0.7f});
    pass(0.75s);
    // One second in, the move is half done: from 100.1 to 0.1 gives 50.1. The turn to 350 takes
    // the short way through -10, so it stands at -5.
    EXPECT_THAT(node_->position(), IsAt(50.1, 0.7));
    EXPECT_NEAR(std::remainder(node_->rotation(), 360), -5, 0.01);
    pass(0.5s);
    // Compared without tolerance: the last step has to set the target itself, not a sum with
    // rounding errors.
    EXPECT_EQ(node_->position(), Point(0.1f, 0.7f));
    EXPECT_EQ(node_->rotation(), 350);
    EXPECT_EQ(node_->opacity(), 254);
    EXPECT_EQ(node_->color(), (Color{1, 2, 3}));
    EXPECT_FALSE(node_->isBusy());
}

TEST_F(ActionTest, ZeroLengthStepsAllTakeEffectInTheNextFrame) {
    node_->run(sequence(hide(), place({5, 6}), scaleTo(2, 0s), say('a'), repeat(say('b'), 2), wait(1s), say('c')));
    // run() applies nothing by itself, not even a step of no length.
    EXPECT_TRUE(node_->isVisible());
    frame();
    EXPECT_FALSE(node_->isVisible());
    // Scale 2 and position (5, 6) take (1, 1) to (7, 8).
    EXPECT_THAT(node_->toWorld({1, 1}), IsAt(7, 8));
    EXPECT_EQ(heard_, "abb");
}

TEST_F(ActionTest, SequencesAndRepeatsCarryLeftOverTimeOn) {
    // One pass lasts 0.01 s, less than a frame. If the rest of a frame were dropped after each
    // pass, half a second would bring at most 30 letters instead of 50.
    node_->run(repeat(sequence(moveBy({1, 0}, 0.004s), wait(0.006s), say('x')), 100));
    pass(0.5s);
    EXPECT_EQ(heard_.size(), 50u);
    pass(0.5s);
    EXPECT_EQ(heard_.size(), 100u);
    EXPECT_THAT(node_->position(), IsAt(100, 0));
    EXPECT_FALSE(node_->isBusy());
}

TEST_F(ActionTest, AnEndlessRepeatOfNoLengthRunsOnceAFrame) {
    node_->run(forever(say('x')));
    // Three frames. Without the limit of one pass a frame, a repeat of no length would never let
    // the first frame end.
    pass(0.05s);
    EXPECT_EQ(heard_, "xxx");
}

TEST_F(ActionTest, AnEasingRunsASequenceBackwardsButItsCallbackFiresOnce) {
    // The bounce first nears the end, falls back to three quarters and rises again, so it passes
    // the callback at nine tenths forwards twice.
    node_->run(easeBounceOut(sequence(moveTo({90, 0}, 0.9s), say('x'), moveTo({90, 10}, 0.1s))));
    pass(22s / 60.0);
    EXPECT_GT(node_->position().y, 9);
    pass(11s / 60.0);
    // At 33 frames the curve is at 0.75016, which is back inside the first move: 0.75016 / 0.9 *
    // 90 = 75.016, with y at 0 again.
    EXPECT_THAT(node_->position(), IsAt(75.016, 0));
    pass(1s);
    EXPECT_EQ(node_->position(), Point(90, 10));
    EXPECT_EQ(heard_, "x");
}

TEST_F(ActionTest, EasingsFollowTheirCurves) {
    // Over a distance of 100 the position reads as a percentage of the curve. "in" raises time to
    // the power of 0.2, so a quarter gives 0.758; the two "back" curves run past the target or
    // behind the start.
    const Action move = moveTo({100, 0}, 1s);
    const struct {
        const char* name;
        Action action;
        float atAQuarter, atThreeQuarters;
    } cases[] = {
        {"in", easeIn(move, 0.2f), 75.786f, 94.409f},
        {"sine out", easeSineOut(move), 38.268f, 92.388f},
        {"back out", easeBackOut(move), 81.741f, 106.414f},
        {"back in and out", easeBackInOut(move), -9.968f, 109.968f},
        {"bounce out", easeBounceOut(move), 47.266f, 97.266f},
        {"bounce in and out", easeBounceInOut(move), 11.719f, 88.281f},
        {"elastic out", easeElasticOut(move, 0.3f), 91.161f, 100.552f},
    };
    for (const auto& [name, action, atAQuarter, atThreeQuarters] : cases) {
        SCOPED_TRACE(name);
        node_->setPosition({0, 0});
        node_->run(action);
        pass(0.25s);
        EXPECT_THAT(node_->position(), IsAt(atAQuarter, 0));
        pass(0.5s);
        EXPECT_THAT(node_->position(), IsAt(atThreeQuarters, 0));
        pass(0.25s);
        EXPECT_EQ(node_->position(), Point(100, 0));
    }
}

TEST_F(ActionTest, ACallbackMayStopAndAddItsOwnNodesActions) {
    const Action restart = call([this] {
        node_->stopAllActions();
        // Twenty additions make the node's list of actions grow while it is being worked through.
        // The stop before them cancels the running sequence and the action with 'c', so neither
        // 'b' nor 'c' is heard.
        for (int i = 0; i < 20; ++i) node_->run(moveBy({1, 0}, 0.1s));
    });
    node_->run(forever(sequence(say('a'), restart, say('b'))));
    node_->run(say('c'));
    pass(1s);
    EXPECT_EQ(heard_, "a");
    EXPECT_THAT(node_->position(), IsAt(20, 0));
}

TEST_F(ActionTest, AfterRemovingItselfANodeFinishesThatSequenceOnly) {
    // node_ dangles once the last sequence lets go of the node, so only this weak pointer may be
    // asked afterwards.
    const std::weak_ptr<Node> watched = node_->shared_from_this();
    node_->run(sequence(removeSelf(), say('a'), moveBy({1, 1}, 0.5s), say('b')));
    node_->run(sequence(wait(0.2s), say('x')));
    frame();
    EXPECT_THAT(scene().children(), testing::IsEmpty());
    pass(1s);
    EXPECT_EQ(heard_, "ab");
    EXPECT_TRUE(watched.expired());
}

TEST_F(ActionTest, RemovalFromOutsideCancelsTheWholeBranchEvenWithinAFrame) {
    Node* child = node_->add<Node>();
    child->run(sequence(sayOnStop('s', 9s), sayOnStop('x', 1s)));
    frame();
    // The child's own action removes its parent. Both the next step of that action and the timer
    // due in the same frame must stay silent, and the step running since the first frame gets its
    // stop call.
    child->run(sequence(call([this] { node_->removeFromParent(); }), say('x')));
    child->scheduleOnce("now", 0s, [this] { heard_ += 'x'; });
    pass(1s);
    EXPECT_EQ(heard_, "s");
}

TEST_F(ActionTest, EveryPassOfAStepGetsOneStopCallOnTime) {
    // The shorter step ends at 0.2 s and the longer at 0.5 s, then again at 0.7 s and 1 s.
    // Stopping everything afterwards must add no letter.
    node_->run(repeat(spawn(sayOnStop('a', 0.2s), sayOnStop('b', 0.5s)), 2));
    pass(0.3s);
    EXPECT_EQ(heard_, "a");
    pass(1s);
    node_->stopAllActions();
    EXPECT_EQ(heard_, "abab");
}

TEST_F(ActionTest, FramesAndProgressAdvanceEvenly) {
    for (const char* file : {"1.png", "2.png"}) addImage(file, Image({4, 4}, kWhite));
    // The bar starts on the second picture, so seeing the first one later proves that the frames
    // were played.
    auto* bar = scene().add<ProgressBar>("2.png");
    bar->run(spawn(playFrames({"1.png", "2.png"}, 0.5s), progressFromTo(20, 60, 1s)));
    pass(0.25s);
    EXPECT_EQ(bar->file(), "1.png");
    EXPECT_FLOAT_EQ(bar->percent(), 30);
    pass(1s);
    EXPECT_EQ(bar->file(), "2.png");
    EXPECT_EQ(bar->percent(), 60);
}

using TimerTest = ActionTest;

TEST_F(TimerTest, SchedulingAgainRestartsTheWaitEvenWithAShorterOne) {
    node_->scheduleOnce("hint", 1s, [this] { heard_ += 'x'; });
    pass(0.9s);
    node_->scheduleOnce("hint", 0.5s, [this] { heard_ += 'a'; });
    // This is 1.38 s after the first call, so the earlier timer would have fired already had it
    // not been replaced.
    pass(0.48s);
    EXPECT_EQ(heard_, "");
    frame();
    EXPECT_EQ(heard_, "a");
    EXPECT_FALSE(node_->isScheduled("hint"));
    pass(2s);
    EXPECT_EQ(heard_, "a");
}

TEST_F(TimerTest, ARepeatingTimerDoesNotDriftAndMayReplaceItself) {
    // A tick is one and a half frames long. Waiting for whole frames would give 30 ticks in a
    // second; carrying the remainder gives 40.
    node_->schedule("tick", 0.025s, [this] {
        heard_ += 'a';
        // The same name replaces the repeating timer from within its own callback. Had it gone on,
        // letters would follow "done".
        if (heard_.size() == 40) node_->scheduleOnce("tick", 0.5s, [this] { heard_ = "done"; });
    });
    pass(1s);
    EXPECT_EQ(heard_.size(), 40u);
    pass(2s);
    EXPECT_EQ(heard_, "done");
}

}  // namespace
}  // namespace engine
