/*
 * Sends named callbacks with text arguments into the bridge and reads their effect from
 * javaState(), the director and the journal of outgoing calls. A callback on the engine's thread
 * takes effect at once, while one from another thread is queued until the next frame. The bridge
 * sits in an optional so that a test can take it down, work without it, or build it anew on
 * another port.
 */
#include "bridge/bridge.h"

#include <thread>

#include "bridge/callback_by_name.h"
#include "bridge/demo_class.h"
#include "bridge/desktop_port.h"
#include "support/stage.h"

namespace wedding {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Words = std::vector<std::string>;

class JavaBridge : public engine::Stage {
protected:
    static void call(std::string_view name, const Words& arguments = {}) { invokeNativeCallback(name, arguments); }
    static void callFromElsewhere(std::string_view name, const Words& arguments = {}) {
        // The join ends the other thread before the test goes on, so whatever has not happened by
        // then is waiting in the queue.
        std::thread([&] { call(name, arguments); }).join();
    }

    // Declared before bridge_, which is built from it and is therefore destroyed first.
    DesktopPort port_;
    std::optional<Bridge> bridge_{port_};
};

TEST_F(JavaBridge, TheDesktopNotesCallsAndAnswersNoQuestion) {
    demoClass::Show_Banner();
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0);
    bridge_.reset();
    // Without a bridge this call leaves no note, which is why the list below ends with the sound's
    // length.
    demoClass::Hide_Banner();
    EXPECT_THAT(noted("java"), ElementsAre("adshow", "CheckInstalledAppVersion", "getTotalDuration"));
}

TEST_F(JavaBridge, TheBackKeyHandedToTheDesktopClosesTheGameIfItShould) {
    demoClass::getInstance();
    EXPECT_FALSE(engine_.director.hasEnded()) << "as in the playtest driver";

    DesktopPort closing({.backKeyCloses = true});
    bridge_.emplace(closing);
    demoClass::Show_Banner();
    EXPECT_FALSE(engine_.director.hasEnded());
    demoClass::getInstance();
    EXPECT_TRUE(engine_.director.hasEnded());
    // The director counts as ended at once, but its scene goes only with the next frame.
    frame();
    EXPECT_EQ(engine_.director.runningScene(), nullptr);
    // The port is local to this test and would die before the fixture's bridge, so the bridge
    // built on it goes first.
    bridge_.reset();
}

TEST_F(JavaBridge, LaterCallbacksReplaceWhatEarlierOnesStored) {
    call("getMorePath", {"first.png"});
    call("getMorePath", {"more", "apps.png"});
    call("isMoreAppShowFromService", {"1"});
    call("FullAdClosedCallback", {"true"});
    call("FullAdClosedCallback", {"false"});
    call("getMoreAppImgPath", {"a,b,c", "x,y,z"});
    // The shorter list replaces the longer one whole: "d" and "e" remain, with no "c" left over.
    call("getMoreAppImgPath", {"d,e", "[]"});
    call("getMoreAppExtras", {"1,2"});
    call("getMoreAppExtras", {"5", "9"});
    EXPECT_EQ(javaState(), (JavaState{.MoreAppPath = "more apps.png",
                                      .isMoreAppShowFromService = true,
                                      .MoreAppImgPath = {"d", "e"},
                                      .MoreAppExtras = {5, 9},
                                      .MoreInterstitialDisplayRate = 5,
                                      .MoreInterstitialRefreshRate = 9}));
}

TEST_F(JavaBridge, TheViewScaleIsOneMoreThanTheLeadingNumber) {
    // Text after the number is ignored and a missing number counts as 0, so "24px" gives 25 and
    // "px" gives 1. A number too large for an int stops at 2147483647, and one more is 2 to the
    // power of 31.
    const std::pair<const char*, float> cases[] = {
        {"24px", 25}, {"", 1}, {"px", 1}, {"  -7", -6}, {"99999999999999999999", 0x1p31f}};
    for (const auto& [text, scale] : cases) {
        call("ScaleMyView", {text});
        EXPECT_EQ(javaState().ScalePixels, scale) << text;
    }
    EXPECT_TRUE(javaState().IsScaleWithAnimation);
    EXPECT_THAT(noted("java"), IsEmpty());
}

TEST_F(JavaBridge, ABadNameOrArgumentChangesNothing) {
    const std::pair<const char*, Words> cases[] = {
        {"getLessPath", {"a"}},
        {"PauseView", {"now"}},
        {"FullAdClosedCallback", {}},
        {"FullAdClosedCallback", {"yes"}},
        {"getMoreAppExtras", {"1", "2x"}},
        {"getMoreAppExtras", {"99999999999"}},
        {"getMoreAppImgPath", {"a,b"}},
    };
    for (const auto& [name, arguments] : cases) EXPECT_THROW(call(name, arguments), std::invalid_argument) << name;
    // Gives anything that was queued in spite of the exception a chance to show.
    frame();
    EXPECT_EQ(javaState(), JavaState{});
    EXPECT_FALSE(engine_.director.isPaused());
}

TEST_F(JavaBridge, AnotherThreadsCallbacksWaitForTheNextFrameEvenWhilePaused) {
    callFromElsewhere("PauseView");
    EXPECT_FALSE(engine_.director.isPaused());
    frame();
    EXPECT_TRUE(engine_.director.isPaused());
    callFromElsewhere("ResumeView");
    // The queue is emptied even while the director is paused; otherwise a queued ResumeView could
    // never end the pause.
    frame();
    EXPECT_FALSE(engine_.director.isPaused());

    callFromElsewhere("getMorePath", {"earlier"});
    // If this direct call overtook the queued one, the frame would put "earlier" back over it.
    call("getMorePath", {"later"});
    frame();
    EXPECT_EQ(javaState().MoreAppPath, "later");
}

TEST_F(JavaBridge, NoTaskIsLostWhileThreadsAndFramesRace) {
    // A plain int is enough, because the tasks that raise it run one after another on the engine's
    // thread.
    int count = 0;
    std::vector<std::jthread> threads(4);
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (int i = 0; i < 500; ++i) runOnEngineThread([&] { ++count; });
        });
    }
    for (int i = 0; i < 500; ++i) frame();
    // Clearing the vector joins the threads, so the last frame finds every remaining task queued:
    // 4 threads of 500 make 2000.
    threads.clear();
    frame();
    EXPECT_EQ(count, 2000);
}

TEST_F(JavaBridge, CallbacksFromBeforeTheGameAreKeptForIt) {
    bridge_.reset();
    engine_.director.end();
    call("ScaleMyView", {"49"});
    bridge_.emplace(port_);
    EXPECT_EQ(javaState().ScalePixels, 50);
    EXPECT_THAT(noted("java"), ElementsAre("taskbarRemoveCallback"));
}

}  // namespace
}  // namespace wedding
