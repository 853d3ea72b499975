// A Java part that does nothing but note what it is asked.
package org.weddinggame;

class AppActivity {
    static void getInstance() { Calls.note("AppActivity.getInstance"); }
    static void showMore() { Calls.note("AppActivity.showMore"); }
    static void hideMore() { Calls.note("AppActivity.hideMore"); }
    static void mainScreenTrue() { Calls.note("AppActivity.mainScreenTrue"); }
    static void mainScreenFalse() { Calls.note("AppActivity.mainScreenFalse"); }
    static void MoreAppBTNOnClickListenerF() { Calls.note("AppActivity.MoreAppBTNOnClickListenerF"); }
    static void adshow() { Calls.note("AppActivity.adshow"); }
    static void adhide() { Calls.note("AppActivity.adhide"); }
    static void signin() { Calls.note("AppActivity.signin"); }
    static void signout() { Calls.note("AppActivity.signout"); }
    static void submitScore(String board, int score) { Calls.note("AppActivity.submitScore", board, score); }
    static void showLeaderboard(String board) { Calls.note("AppActivity.showLeaderboard", board); }
    static boolean CheckInstalledAppVersion() { return true; }
}

class BaseActivity {
    static void showInterstitialAd() { Calls.note("BaseActivity.showInterstitialAd"); }
}

class AdsActivity {
    static void showInterstitialAd() { Calls.note("AdsActivity.showInterstitialAd"); }
    static void showRectAd() { Calls.note("AdsActivity.showRectAd"); }
    static void hideRectAd() { Calls.note("AdsActivity.hideRectAd"); }

    static void isInternetAvailable() {
        Calls.note("AdsActivity.isInternetAvailable");
        AndroidJNI.InternetTrueCallback();
    }
}

class GameSurfaceView {
    static void multitouchon() { Calls.note("GameSurfaceView.multitouchon"); }
    static void multitouchoff() { Calls.note("GameSurfaceView.multitouchoff"); }
}

class MediaManager {
    static float getTotalDuration(String path) {
        if (path.isEmpty()) throw new IllegalArgumentException("no path");
        return path.length() + 0.5f;
    }
}

class GoogleAnalytics {
    static void setTrackUncaughtExceptions(boolean track) { Calls.note("setTrackUncaughtExceptions", track); }
    static void setDispatchInterval(int seconds) { Calls.note("setDispatchInterval", seconds); }
    static void setTrackerWithTrackingId(String id) { Calls.note("setTrackerWithTrackingId", id); }
    static void setCustomDimension(int index, String value) { Calls.note("setCustomDimension", index, value); }
    static void sendScreen(String name) { Calls.note("sendScreen", name); }

    static void sendEvent(String category, String action, String label, int value) {
        Calls.note("sendEvent", category, action, label, value);
    }
}
