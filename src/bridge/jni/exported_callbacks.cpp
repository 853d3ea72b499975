// The native methods of the Java part's bridge class. They may be called on any thread, so each copies its arguments
// and leaves the work to the engine's.

#include <functional>
#include <utility>

#include "bridge/bridge.h"
#include "bridge/jni/class_paths.h"
#include "bridge/jni/environment.h"
#include "bridge/native_callbacks.h"

namespace wedding::jni {
namespace {

// Hands `callback` and its arguments to the engine's thread. `Arguments` is deduced from both the
// callback and the values, so each value must already have exactly the parameter's type.
template <class... Arguments>
void handOver(void (*callback)(Arguments...), Arguments... arguments) {
    // `bind_front` stores the moved values inside the callable, so nothing refers to this call's
    // stack once it has returned.
    runOnEngineThread(std::bind_front(callback, std::move(arguments)...));
}

}  // namespace

extern "C" {

// The text is copied before the hand-over, because `env` belongs to the calling thread and `text`
// is a local reference that ends with this call.
JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(getMorePath)(JNIEnv* env, jclass, jstring text) {
    handOver(callbacks::getMorePath, toString(env, text));
}

// The comparison turns the `jboolean` into a real `bool`; passed as it is, it would not match the
// callback's type and would not compile.
JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(isMoreAppShowFromService)(JNIEnv*, jclass, jboolean flag) {
    handOver(callbacks::isMoreAppShowFromService, flag != JNI_FALSE);
}

// The arrays are copied independently, so their lengths may differ. A null array arrives as an
// empty list, which still replaces the earlier one.
JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(getMoreAppImgPath)(JNIEnv* env, jclass, jobjectArray paths,
                                                                jobjectArray addresses) {
    handOver(callbacks::getMoreAppImgPath, toStrings(env, paths), toStrings(env, addresses));
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(getMoreAppBtnImgPath)(JNIEnv* env, jclass, jobjectArray paths,
                                                                   jobjectArray addresses) {
    handOver(callbacks::getMoreAppBtnImgPath, toStrings(env, paths), toStrings(env, addresses));
}

// A null array arrives as an empty list, which leaves the rates alone but empties `MoreAppExtras`.
JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(getMoreAppExtras)(JNIEnv* env, jclass, jintArray extras) {
    handOver(callbacks::getMoreAppExtras, toInts(env, extras));
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(isshowFullAdAtLevelScreenFromService)(JNIEnv*, jclass, jboolean flag) {
    handOver(callbacks::isshowFullAdAtLevelScreenFromService, flag != JNI_FALSE);
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(FullAdClosedCallback)(JNIEnv*, jclass, jboolean flag) {
    handOver(callbacks::FullAdClosedCallback, flag != JNI_FALSE);
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(PauseView)(JNIEnv*, jclass) {
    handOver(callbacks::PauseView);
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(ResumeView)(JNIEnv*, jclass) {
    handOver(callbacks::ResumeView);
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(ScaleMyView)(JNIEnv* env, jclass, jstring text) {
    handOver(callbacks::ScaleMyView, toString(env, text));
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(InternetTrueCallback)(JNIEnv*, jclass) {
    handOver(callbacks::InternetTrueCallback);
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(InternetFalseCallback)(JNIEnv*, jclass) {
    handOver(callbacks::InternetFalseCallback);
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(SignInSuccessfully)(JNIEnv*, jclass) {
    handOver(callbacks::SignInSuccessfully);
}

JNIEXPORT void JNICALL WEDDING_NATIVE_METHOD(SignOutSuccessfully)(JNIEnv*, jclass) {
    handOver(callbacks::SignOutSuccessfully);
}

}  // extern "C"

}  // namespace wedding::jni
