/*
 * Feeds fingers and keys straight into the input and writes down which listener hears what, as
 * short notes in order of arrival. Listeners for single touches are asked first, from the topmost
 * node down, and those that claim a touch get its moves and its end. Listeners for many touches
 * follow and hear of fingers without claiming them. heard() empties the notes, so each check
 * covers only what came after the last one.
 */
#include <fmt/core.h>

#include "support/stage.h"

namespace engine {
namespace {

class InputTest : public Stage {
protected:
    /// Notes "a+" for a beginning, "a>" for a move and "a-" for an end.
    TouchListener oneByOne(char name, bool claims = true) {
        // The comma makes the note first and then returns whether the touch is claimed.
        return {.onBegan = [=, this](const Touch&) { return note(name, "+"), claims; },
                .onMoved = [=, this](const Touch&) { note(name, ">"); },
                .onEnded = [=, this](const Touch&) { note(name, "-"); }};
    }

    /// The same, followed by the ids of the fingers.
    MultiTouchListener allAtOnce(char name) {
        const auto noting = [=, this](std::string sign) {
            return [=, this](std::span<const Touch> touches) {
                std::string text = sign;
                for (const Touch& touch : touches) text += std::to_string(touch.id);
                note(name, text);
                last_.assign(touches.begin(), touches.end());
            };
        };
        return {.onBegan = noting("+"), .onMoved = noting(">"), .onEnded = noting("-")};
    }

    Node* add(int z = 0) { return scene().addChild(makeNode<Node>(), z); }
    void note(char name, std::string_view what) {
        notes_ += fmt::format("{}{}{}", notes_.empty() ? "" : " ", name, what);
    }
    /// What was noted since the last call.
    std::string heard() { return std::exchange(notes_, {}); }

    static void swipe() {
        input().touchDown(0, {1, 1});
        input().touchMove(0, {2, 2});
        input().touchUp(0, {2, 2});
    }

    std::string notes_;
    std::vector<Touch> last_;
};

TEST_F(InputTest, OneByOneListenersComeFirstTopmostFirstAndOnlyClaimsGetTheRest) {
    add(9)->listen(allAtOnce('m'));
    add(2)->listen(oneByOne('a', false));
    add(-1)->listen(oneByOne('c'));
    scene().listen(oneByOne('b'));
    swipe();
    // Height decides among the single-touch listeners: 2, then the scene at 0, then -1. The other
    // kind comes last in spite of its 9. The first listener claims nothing and hears no more.
    EXPECT_EQ(heard(), "a+ b+ c+ m+0 b> c> m>0 b- c- m-0");

    // A claim that swallows ends the round: listeners below the scene and those for many touches
    // hear nothing.
    scene().touchListener()->swallows = true;
    swipe();
    EXPECT_EQ(heard(), "a+ b+ b> b-");
}

TEST_F(InputTest, ListenersAddedOrRemovedDuringADispatchMissThatEvent) {
    Node* below = add();
    Node* doomed = add();
    doomed->listen(oneByOne('x'));
    // On the node added last, so it is asked first and changes the listeners while the others
    // still wait for their turn.
    add()->listen(TouchListener{.onBegan = [&](const Touch&) {
        doomed->removeFromParent();
        below->listen(oneByOne('y'));
        below->listen(allAtOnce('m'));
        return false;
    }});
    swipe();
    // The removed listener is silent. Of the new ones, 'm' joins in with the move, while 'y'
    // missed the beginning and so has no claim to any later event.
    EXPECT_EQ(heard(), "m>0 m-0");
}

TEST_F(InputTest, AHandlerMayReplaceItsOwnListener) {
    const auto token = std::make_shared<int>();
    long holders = 0;
    scene().listen(TouchListener{.onBegan = [this, token, &holders](const Touch&) {
        scene().listen(oneByOne('a'));
        // Two holders are the test's own pointer and the copy in this handler. The count would be
        // 1 if replacing the listener had destroyed the handler that is still running.
        holders = token.use_count();
        return false;
    }});
    swipe();
    EXPECT_EQ(holders, 2) << "the handler was destroyed while it ran";
    swipe();
    EXPECT_EQ(heard(), "a+ a> a-");
}

TEST_F(InputTest, MovesResumeAfterADisabledSpellAndAMissedEndLeavesNoClaim) {
    TouchListener& listener = scene().listen(oneByOne('a'));
    // Switching off one listener and switching off the whole input must have the same effect.
    const std::function<void(bool)> switches[] = {[&](bool on) { listener.enabled = on; },
                                                  [](bool on) { input().setEnabled(on); }};
    for (const auto& enable : switches) {
        input().touchDown(0, {1, 1});
        enable(false);
        input().touchMove(0, {2, 2});
        enable(true);
        input().touchMove(0, {3, 3});
        enable(false);
        // Both this end and the next beginning are missed. If the old claim survived them, the
        // last move and end would be heard as "a> a-".
        input().touchUp(0, {3, 3});
        input().touchDown(0, {1, 1});
        enable(true);
        input().touchMove(0, {2, 2});
        input().touchUp(0, {2, 2});
        EXPECT_EQ(heard(), "a+ a>");
    }
}

TEST_F(InputTest, AMoveListsEveryFingerInOrderOfLandingAndNeedsMovement) {
    scene().listen(allAtOnce('m'));
    input().touchDown(5, {10, 10});
    input().touchMove(5, {11, 11});
    input().touchDown(2, {20, 20});
    input().touchMove(2, {20, 20});
    input().touchMove(2, {25, 20});
    ASSERT_EQ(last_.size(), 2u);
    // The first finger did not move this time, so its previous place is where it already was, (11,
    // 11).
    EXPECT_THAT(last_[0].previous, IsAt(11, 11));
    EXPECT_THAT(last_[1].previous, IsAt(20, 20));
    EXPECT_THAT(last_[1].location, IsAt(25, 20));

    input().liftAllFingers();
    // After all fingers were lifted, this one is unknown, and its move and end are ignored.
    input().touchMove(5, {1, 1});
    input().touchUp(5, {1, 1});
    EXPECT_EQ(heard(), "m+5 m>5 m+2 m>52 m-5 m-2");
}

TEST_F(InputTest, AFingerOutlivesTheNodeThatClaimedIt) {
    add()->listen(oneByOne('a'));
    input().touchDown(0, {1, 1});
    // The claiming node goes while the finger is still down, so the later move and end must not
    // reach its listener.
    scene().removeAllChildren();
    input().touchMove(0, {2, 2});
    frame();
    input().touchUp(0, {2, 2});
    EXPECT_EQ(heard(), "a+");
}

TEST_F(InputTest, KeysReachEnabledListenersTopmostFirstWhileInputIsOn) {
    for (const char name : {'a', 'b', 'c'}) {
        // Nodes of equal height are asked from the last added to the first, so 'c' comes before
        // 'a', and the disabled 'b' is passed over.
        add()->listen(KeyListener{.onReleased = [=, this](Key) { note(name, ""); }, .enabled = name != 'b'});
    }
    input().keyReleased(Key::Back);
    input().setEnabled(false);
    input().keyReleased(Key::Back);
    EXPECT_EQ(heard(), "c a");
}

}  // namespace
}  // namespace engine
