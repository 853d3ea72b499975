#pragma once

#include <string>
#include <string_view>

namespace wedding {

/// What the game can ask of the app's Java part. A request that the Java part does not know does nothing.
class demoClass {
public:
    /// Tells the activity that the back key was pressed on the main screen.
    static void getInstance();
    /// Whether the drawing surface passes on more than one finger.
    static void setMultiTouchOn(bool on);

    // Cross-promotion.

    static void ZovraPromotion_ShowMoreButton();
    static void ZovraPromotion_HideMoreButton();
    static void ZovraPromotion_ShowHomeScreenPopup(bool show);
    /// Hands over a tap on the game's own more-apps button.
    static void MoreAppBTNOnClickListener(bool flag);

    // Ads.

    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();

    // The leaderboard and the store.

    static void signIn();
    static void signOut();
    static void submitScore(int score, std::string_view board);
    static void showLeaderboard(std::string_view board);
    static void rateThisApp();

    // Questions.

    /// False if there is no answer.
    static bool isNewVersionOfAppInstalled();
    /// 0 if there is no answer.
    static float GetSoundDuration(std::string_view path);
    /// The answer comes through `InternetTrueCallback` or `InternetFalseCallback`.
    static void CheckInternetConnection();

    // Services that the Java part has no method for.

    static bool isSignInLeaderboard() { return true; }
    static bool isAdVisible() { return true; }
    static bool isGameAvailable(std::string_view /*name*/) { return true; }
    static std::string addPath() { return {}; }
    static void ScaleMyView_Global() {}
    static void LoadZovraPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void saveToGallry(std::string_view /*path*/) {}
    static void My_LanguageCodeIs(std::string_view /*code*/) {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
};

}  // namespace wedding
