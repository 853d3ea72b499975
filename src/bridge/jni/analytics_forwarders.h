#pragma once

#include <jni.h>

#include "bridge/jni/class_paths.h"

// Each calls the method of its name on the Java part's analytics class. The game itself reports nothing.
extern "C" {
JNIEXPORT void WEDDING_ANALYTICS_FORWARDER(setTrackUncaughtExceptions)(bool track);
JNIEXPORT void WEDDING_ANALYTICS_FORWARDER(setDispatchInterval)(int seconds);
JNIEXPORT void WEDDING_ANALYTICS_FORWARDER(setTrackerWithTrackingId)(const char* id);
JNIEXPORT void WEDDING_ANALYTICS_FORWARDER(setCustomDimension)(int index, const char* value);
JNIEXPORT void WEDDING_ANALYTICS_FORWARDER(sendScreen)(const char* name);
JNIEXPORT void WEDDING_ANALYTICS_FORWARDER(sendEvent)(const char* category, const char* action, const char* label,
                                                      int value);
}
