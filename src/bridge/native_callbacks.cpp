/*
 * Applies what Java reports to the state behind `javaState()` and to the director. Reported values
 * are stored there for other code to read, replacing the earlier ones, while pausing and resuming
 * go straight to the director. Nothing here locks, so these functions rely on being run on the
 * engine's thread.
 */
#include "bridge/native_callbacks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

#include "bridge/bridge.h"
#include "engine/log.h"
#include "engine/scene/director.h"
#include "engine/services.h"

namespace wedding::callbacks {
namespace {

using engine::logDebug;

// Logs from `list`, because `entries` has been moved from by then.
void replaceList(Strings& list, Strings entries, std::string_view heading) {
    logDebug("{}", heading);
    list = std::move(entries);
    for (const std::string& entry : list) logDebug("{}", entry);
}

/// As `atoi`, but defined for numbers that are too large.
long long leadingNumber(const std::string& text) {
    // Text without a leading number gives 0. "120px" gives 120, and "99999999999" is cut to
    // `INT_MAX`, 2147483647.
    return std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX);
}

}  // namespace

void getMorePath(std::string path) {
    logDebug("MoreAppBTNImgPath : {}", path);
    javaState().MoreAppPath = std::move(path);
    logDebug("img Path 1");
}

void isMoreAppShowFromService(bool show) {
    javaState().isMoreAppShowFromService = show;
}

void getMoreAppImgPath(Strings paths, Strings addresses) {
    replaceList(javaState().MoreAppImgPath, std::move(paths), "img Path");
    replaceList(javaState().MoreAppImgUrl, std::move(addresses), "img Path 1");
    logDebug("img Path over");
}

void getMoreAppBtnImgPath(Strings paths, Strings addresses) {
    replaceList(javaState().MoreAppBTNImgPath, std::move(paths), "img Path");
    replaceList(javaState().MoreAppBTNImgUrl, std::move(addresses), "img Path 1");
    logDebug("img Path 2");
    logDebug("img Path over");
}

void getMoreAppExtras(std::vector<int> extras) {
    logDebug("img Path");
    for (const int extra : extras) logDebug("MoreAppExtras : {}", extra);

    JavaState& state = javaState();
    // The order of these pointers ties each rate to its place in `extras`.
    const std::array rates{&state.MoreInterstitialDisplayRate, &state.MoreInterstitialRefreshRate,
                           &state.MoreBTNRefreshRate};
    // The shorter length bounds the loop: `{30, 60}` sets the first two rates and leaves
    // `MoreBTNRefreshRate`, while a fourth number is kept only in `MoreAppExtras`.
    for (std::size_t i = 0; i < std::min(rates.size(), extras.size()); ++i) *rates[i] = extras[i];
    // Has to follow the loop, which still reads `extras`.
    state.MoreAppExtras = std::move(extras);

    logDebug("img Path 2");
    logDebug("img Path over");
}

void isshowFullAdAtLevelScreenFromService(bool show) {
    javaState().isshowFullAdAtLevelScreenFromService = show;
}

void FullAdClosedCallback(bool closed) {
    javaState().FullAdClosed = closed;
}

void PauseView() {
    engine::director().pause();
}

void ResumeView() {
    engine::director().resume();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): all callbacks take values, which are handed between threads
void ScaleMyView(std::string text) {
    const long long scale = leadingNumber(text);
    javaState().IsScaleWithAnimation = true;
    // The sum is made in `long long`, so a scale clamped to `INT_MAX` does not overflow. The text
    // "50" stores 51.
    javaState().ScalePixels = static_cast<float>(scale + 1);
    if (!engine::director().runningScene()) callJava({JavaClass::JniBridge, "taskbarRemoveCallback"});
    logDebug("{} View Scale", scale);
}

void InternetTrueCallback() {
    logDebug("Internet True Callback");
}

void InternetFalseCallback() {
    logDebug("Internet False Callback");
}

void SignInSuccessfully() {}

void SignOutSuccessfully() {}

}  // namespace wedding::callbacks
