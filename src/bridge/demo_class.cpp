/*
 * Passes the game's requests to the app's Java part as calls of static methods. Plain requests
 * drop the result, so a missing bridge or method goes unnoticed. The two questions that return a
 * value go through `askJava`, which checks the answer's type and leaves the choice of a fallback
 * to its caller.
 */
#include "bridge/demo_class.h"

#include "bridge/bridge.h"
#include "engine/log.h"

namespace wedding {
namespace {

using enum JavaClass;

// Gives nothing if the call could not be made, and also if the answer holds another type.
// `DesktopPort`, for one, answers with `std::monostate`, so there the questions below fall back to
// false and 0. `Result` must be one of the types in `JavaValue` and agree with the return type in
// the signature.
template <class Result>
std::optional<Result> askJava(const JavaMethod& method, JavaArguments arguments = {}) {
    const auto answer = callJava(method, arguments);
    if (!answer || !std::holds_alternative<Result>(*answer)) return std::nullopt;
    return std::get<Result>(*answer);
}

}  // namespace

void demoClass::getInstance() {
    callJava({AppActivity, "getInstance"});
}

void demoClass::setMultiTouchOn(bool on) {
    // The switch is two Java methods without arguments, so the flag picks a name and the default
    // signature `()V` fits both.
    callJava({SurfaceView, on ? "multitouchon" : "multitouchoff"});
}

void demoClass::ZovraPromotion_ShowMoreButton() {
    callJava({AppActivity, "showMore"});
}

void demoClass::ZovraPromotion_HideMoreButton() {
    callJava({AppActivity, "hideMore"});
}

void demoClass::ZovraPromotion_ShowHomeScreenPopup(bool show) {
    callJava({AppActivity, show ? "mainScreenTrue" : "mainScreenFalse"});
}

// The flag has no effect: the same Java method is called for either value.
void demoClass::MoreAppBTNOnClickListener(bool /*flag*/) {
    callJava({AppActivity, "MoreAppBTNOnClickListenerF"});
}

void demoClass::ShowFullScreenAd() {
    callJava({AdsActivity, "showInterstitialAd"});
}

void demoClass::Show_Banner() {
    callJava({AppActivity, "adshow"});
}

void demoClass::Hide_Banner() {
    callJava({AppActivity, "adhide"});
}

void demoClass::Show_Small_Ad() {
    callJava({AdsActivity, "showRectAd"});
}

void demoClass::Hide_Small_Ad() {
    callJava({AdsActivity, "hideRectAd"});
}

void demoClass::signIn() {
    callJava({AppActivity, "signin"});
}

void demoClass::signOut() {
    callJava({AppActivity, "signout"});
}

void demoClass::submitScore(int score, std::string_view board) {
    // Java takes the board first and the score second, the reverse of this function. The arguments
    // must follow the signature's order, text and then `I`. The board is copied because a
    // `JavaValue` holds text as a `std::string`.
    callJava({AppActivity, "submitScore", "(Ljava/lang/String;I)V"}, {std::string(board), score});
}

void demoClass::showLeaderboard(std::string_view board) {
    callJava({AppActivity, "showLeaderboard", "(Ljava/lang/String;)V"}, {std::string(board)});
}

void demoClass::rateThisApp() {
    callJava({JniBridge, "rateThisApp"});
}

bool demoClass::isNewVersionOfAppInstalled() {
    const auto installed = askJava<bool>({AppActivity, "CheckInstalledAppVersion", "()Z"});
    // Logged only when an answer came, so that a fallback value is not mistaken for one.
    if (installed) engine::logDebug("CheckInstalledAppVersion=========={:d}", *installed);
    return installed.value_or(false);
}

float demoClass::GetSoundDuration(std::string_view path) {
    const auto duration =
        askJava<float>({MediaManager, "getTotalDuration", "(Ljava/lang/String;)F"}, {std::string(path)});
    if (duration) engine::logDebug("abc======={:f}", *duration);
    return duration.value_or(0);
}

void demoClass::CheckInternetConnection() {
    callJava({AdsActivity, "isInternetAvailable"});
}

}  // namespace wedding
