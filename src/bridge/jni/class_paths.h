#pragma once

#include "bridge/java_port.h"

// Everything that depends on where the Java part keeps its classes.

/// The exported name of a native method of the JNI bridge class.
#define WEDDING_NATIVE_METHOD(name) Java_org_weddinggame_AndroidJNI_##name
/// The exported name of the function that forwards to a method of the analytics class.
#define WEDDING_ANALYTICS_FORWARDER(name) org_weddinggame_GoogleAnalytics_##name##Jni

namespace wedding::jni {

constexpr const char* pathOf(JavaClass role) {
    switch (role) {
        case JavaClass::AppActivity: return "org/weddinggame/AppActivity";
        case JavaClass::BaseActivity: return "org/weddinggame/BaseActivity";
        case JavaClass::AdsActivity: return "org/weddinggame/AdsActivity";
        case JavaClass::SurfaceView: return "org/weddinggame/GameSurfaceView";
        case JavaClass::MediaManager: return "org/weddinggame/MediaManager";
        case JavaClass::JniBridge: return "org/weddinggame/AndroidJNI";
        case JavaClass::Analytics: return "org/weddinggame/GoogleAnalytics";
    }
    return "";
}

}  // namespace wedding::jni
