/*
 * Exports plain functions that pass analytics calls on to the Java methods of the same names. They
 * go through a `JniPort` of their own instead of `callJava`, so they work without a `Bridge`. A
 * method that cannot be found costs only a log line.
 */
#include "bridge/jni/analytics_forwarders.h"

#include "bridge/jni/jni_port.h"
#include "engine/log.h"

namespace {

using namespace wedding;

constexpr std::string_view kLogTag = "GoogleAnalyticsJni";

// Building a `std::string` from a null pointer is undefined, so null text goes out as an empty
// string.
std::string text(const char* characters) {
    return characters ? characters : "";
}

void forward(const char* name, const char* signature, JavaArguments arguments) {
    // The port gives nothing only for a method that is not there; one that throws still counts as
    // called and is not logged here.
    if (JniPort().call({JavaClass::Analytics, name, signature}, arguments)) return;
    engine::logDebug("{}: Failed to find static method of {}", kLogTag, name);
}

}  // namespace

void WEDDING_ANALYTICS_FORWARDER(setTrackUncaughtExceptions)(bool track) {
    forward("setTrackUncaughtExceptions", "(Z)V", {track});
}

void WEDDING_ANALYTICS_FORWARDER(setDispatchInterval)(int seconds) {
    forward("setDispatchInterval", "(I)V", {seconds});
}

void WEDDING_ANALYTICS_FORWARDER(setTrackerWithTrackingId)(const char* id) {
    forward("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {text(id)});
}

void WEDDING_ANALYTICS_FORWARDER(setCustomDimension)(int index, const char* value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, text(value)});
}

void WEDDING_ANALYTICS_FORWARDER(sendScreen)(const char* name) {
    engine::logDebug("{}: called", kLogTag);
    forward("sendScreen", "(Ljava/lang/String;)V", {text(name)});
}

void WEDDING_ANALYTICS_FORWARDER(sendEvent)(const char* category, const char* action, const char* label, int value) {
    // The signature and the list must agree in order and type: three strings, then the number as
    // `I`.
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            {text(category), text(action), text(label), value});
}
