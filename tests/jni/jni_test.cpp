// These tests run inside a Java virtual machine, which `NativeTests` starts.

#include <thread>

#include "bridge/bridge.h"
#include "bridge/demo_class.h"
#include "bridge/jni/analytics_forwarders.h"
#include "bridge/jni/environment.h"
#include "bridge/jni/jni_port.h"
#include "engine/log.h"
#include "support/stage.h"

namespace wedding {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sets up a stage with a bridge to Java over the real port. The port is declared before the bridge
// that refers to it, so it is built first and destroyed last.
class InJava : public engine::Stage {
protected:
    // A Java exception left pending would upset the next JNI call, perhaps in another test, so
    // each test has to end without one.
    ~InJava() override { EXPECT_FALSE(env_->ExceptionCheck()); }

    // A JNIEnv belongs to one thread, so this one serves the test's thread and no other.
    JNIEnv* env_ = jni::environment();
    JniPort port_;
    Bridge bridge_{port_};
};

class WithJavaPart : public InJava {
protected:
    // The record of calls lives on the Java side and outlasts a test, so whatever is in it is
    // thrown away first.
    WithJavaPart() { takeCalls(); }

    // Fetches the calls recorded in Java since the last time, as C++ strings. Taking them empties
    // the record, so a test can check one step after another.
    std::vector<std::string> takeCalls() const {
        // The frame holds the two local references made here, the class and the array. All tests
        // run inside a single native call, so without the frame these references would pile up
        // until that call returns.
        env_->PushLocalFrame(2);
        const jclass calls = env_->FindClass("org/weddinggame/Calls");
        const jobject lines =
            env_->CallStaticObjectMethod(calls, env_->GetStaticMethodID(calls, "take", "()[Ljava/lang/String;"));
        EXPECT_FALSE(env_->ExceptionCheck());
        auto copies = jni::toStrings(env_, static_cast<jobjectArray>(lines));
        // Frees the class and the array, so the strings must have been copied by now.
        env_->PopLocalFrame(nullptr);
        return copies;
    }

    /// Runs one of the Java class's own routines to its end, which an unlinked native method would prevent.
    static void letJava(const char* routine, const char* signature = "()Z", JavaArguments arguments = {}) {
        EXPECT_EQ(callJava({JavaClass::JniBridge, routine, signature}, arguments), JavaValue{true}) << routine;
    }
};

using WithoutJavaPart = InJava;

TEST_F(WithJavaPart, EachRequestReachesItsMethod) {
    // Requests that need arguments are wrapped in lambdas without captures, which turn into the
    // plain function pointers this table holds.
    const std::pair<void (*)(), const char*> cases[] = {
        {demoClass::getInstance, "AppActivity.getInstance"},
        {demoClass::ZovraPromotion_ShowMoreButton, "AppActivity.showMore"},
        {demoClass::ZovraPromotion_HideMoreButton, "AppActivity.hideMore"},
        {[] { demoClass::ZovraPromotion_ShowHomeScreenPopup(true); }, "AppActivity.mainScreenTrue"},
        {[] { demoClass::ZovraPromotion_ShowHomeScreenPopup(false); }, "AppActivity.mainScreenFalse"},
        {[] { demoClass::MoreAppBTNOnClickListener(false); }, "AppActivity.MoreAppBTNOnClickListenerF"},
        {demoClass::Show_Banner, "AppActivity.adshow"},
        {demoClass::Hide_Banner, "AppActivity.adhide"},
        {demoClass::signIn, "AppActivity.signin"},
        {demoClass::signOut, "AppActivity.signout"},
        {[] { demoClass::submitScore(120, "dance"); }, "AppActivity.submitScore dance 120"},
        {[] { demoClass::showLeaderboard("méhndi"); }, "AppActivity.showLeaderboard méhndi"},
        {demoClass::ShowFullScreenAd, "AdsActivity.showInterstitialAd"},
        {demoClass::Show_Small_Ad, "AdsActivity.showRectAd"},
        {demoClass::Hide_Small_Ad, "AdsActivity.hideRectAd"},
        {demoClass::CheckInternetConnection, "AdsActivity.isInternetAvailable"},
        {[] { demoClass::setMultiTouchOn(true); }, "GameSurfaceView.multitouchon"},
        {[] { demoClass::setMultiTouchOn(false); }, "GameSurfaceView.multitouchoff"},
        {demoClass::rateThisApp, "AndroidJNI.rateThisApp"},
        {[] {
             callJava({JavaClass::BaseActivity, "showInterstitialAd"});
         },
         "BaseActivity.showInterstitialAd"},
    };
    for (const auto& [request, call] : cases) {
        request();
        // The record was empty before the request, so this also shows that one request makes
        // exactly one call.
        EXPECT_THAT(takeCalls(), ElementsAre(call));
    }
    EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 5.5f);
}

TEST_F(WithJavaPart, TheAnalyticsForwardersPassTheirArgumentsOn) {
    WEDDING_ANALYTICS_FORWARDER(setTrackUncaughtExceptions)(true);
    WEDDING_ANALYTICS_FORWARDER(setDispatchInterval)(30);
    WEDDING_ANALYTICS_FORWARDER(setTrackerWithTrackingId)("id");
    // The null text arrives as an empty one, which is why the expected line ends in a space.
    WEDDING_ANALYTICS_FORWARDER(setCustomDimension)(2, nullptr);
    WEDDING_ANALYTICS_FORWARDER(sendScreen)("Title");
    WEDDING_ANALYTICS_FORWARDER(sendEvent)("a", "b", "c", 4);
    EXPECT_THAT(takeCalls(),
                ElementsAre("setTrackUncaughtExceptions true", "setDispatchInterval 30", "setTrackerWithTrackingId id",
                            "setCustomDimension 2 ", "sendScreen Title", "sendEvent a b c 4"));
}

TEST_F(WithJavaPart, AMissingOrThrowingMethodDoesNotSpoilTheNextCall) {
    EXPECT_FALSE(callJava({JavaClass::AppActivity, "noSuchMethod"}));
    EXPECT_FALSE(callJava({JavaClass::AppActivity, "adshow", "(I)V"}, {1}));
    // The fallback when no duration comes back; a sound that Java can measure gives 5.5 in the
    // test above.
    EXPECT_EQ(demoClass::GetSoundDuration(""), 0);
    // JNI forbids most calls while an exception is pending. That this one arrives shows that the
    // failures before it left none behind.
    demoClass::Hide_Banner();
    EXPECT_THAT(takeCalls(), ElementsAre("AppActivity.adhide"));
}

TEST_F(WithJavaPart, AThreadThatJavaDoesNotKnowCanCall) {
    // A new std::thread is not attached to the virtual machine and has no JNIEnv, so the port has
    // to see to that itself. The join makes sure that the call is over before the record is read.
    std::thread([this] { port_.call({JavaClass::AppActivity, "adshow"}, {}); }).join();
    EXPECT_THAT(takeCalls(), ElementsAre("AppActivity.adshow"));
}

TEST_F(WithJavaPart, TheCallbacksStoreTheirValuesAndTakeNullForEmpty) {
    letJava("sendValues");
    // Compares the whole state at once. Fields that are not named here must have their defaults,
    // so a value stored in the wrong field shows up as well.
    EXPECT_EQ(javaState(), (JavaState{.MoreAppPath = "méhndi.png",
                                      .isMoreAppShowFromService = true,
                                      .isshowFullAdAtLevelScreenFromService = true,
                                      .FullAdClosed = true,
                                      .MoreAppImgPath = {"a.png", "b.png"},
                                      .MoreAppImgUrl = {"a.example"},
                                      .MoreAppBTNImgPath = std::vector<std::string>(100, "c.png"),
                                      .MoreAppBTNImgUrl = {"c.example"},
                                      .MoreAppExtras = {5, 9, 7, -1},
                                      .MoreInterstitialDisplayRate = 5,
                                      .MoreInterstitialRefreshRate = 9,
                                      .MoreBTNRefreshRate = 7,
                                      .ScalePixels = 25,
                                      .IsScaleWithAnimation = true}));
    EXPECT_THAT(takeCalls(), IsEmpty());

    // With the director ended no scene is running, which changes what the callbacks do: this time
    // one of them calls back into Java.
    engine_.director.end();
    letJava("sendNulls");
    // The paths and lists that are not named must be back at their defaults after the values of
    // the first round. A list with one empty text is not the same as an empty list.
    EXPECT_EQ(javaState(), (JavaState{.isshowFullAdAtLevelScreenFromService = true,
                                      .MoreAppImgUrl = {""},
                                      .MoreInterstitialDisplayRate = 5,
                                      .MoreInterstitialRefreshRate = 9,
                                      .MoreBTNRefreshRate = 7,
                                      .ScalePixels = 1,
                                      .IsScaleWithAnimation = true}));
    EXPECT_THAT(takeCalls(), ElementsAre("AndroidJNI.taskbarRemoveCallback")) << "no scene runs";
}

TEST_F(WithJavaPart, AJavaThreadPausesAndResumesAtTheNextFrame) {
    for (const bool pause : {true, false}) {
        letJava("pauseFromAnotherThread", "(Z)Z", {pause});
        // The request comes from another thread and must wait for the frame, so the director still
        // has its old state here.
        EXPECT_NE(engine_.director.isPaused(), pause);
        frame();
        EXPECT_EQ(engine_.director.isPaused(), pause);
    }
}

// The suite goes by the alias, not by the fixture's own name, so a filter can tell it from the
// tests that need the Java classes.
TEST_F(WithoutJavaPart, RequestsDoNothingAndOnlyTheForwardersSaySo) {
    const engine::LogLevel before = engine::setLogLevel(engine::LogLevel::Debug);  // they speak at the debug level
    testing::internal::CaptureStderr();
    demoClass::submitScore(120, "dance");
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0);
    WEDDING_ANALYTICS_FORWARDER(sendScreen)("Title");
    engine::setLogLevel(before);
    // Comparing the whole output shows that the three requests before the forwarder wrote nothing.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "GoogleAnalyticsJni: called\nGoogleAnalyticsJni: Failed to find static method of sendScreen\n");
}

}  // namespace

// Called from Java with a filter that picks the tests to run; gives 0 if they pass and another
// number if not.
extern "C" JNIEXPORT jint JNICALL Java_NativeTests_run(JNIEnv* env, jclass, jstring filter) {
    testing::InitGoogleMock();
    GTEST_FLAG_SET(filter, jni::toString(env, filter));
    const int status = RUN_ALL_TESTS();
    // GoogleTest by default counts a run without tests as a success, so a filter that matches
    // nothing is turned into a failure here. The count is known only after the run, which applies
    // the filter.
    return testing::UnitTest::GetInstance()->test_to_run_count() == 0 ? 1 : status;
}

}  // namespace wedding
