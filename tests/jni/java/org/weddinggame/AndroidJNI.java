package org.weddinggame;

import java.util.Collections;

/** The native methods, and the uses of them that the tests ask for. */
class AndroidJNI {
    static native boolean nativeStart(String assetDir, String dataDir);
    static native boolean nativeFrame();
    static native void nativeStop();

    static native void getMorePath(String text);
    static native void isMoreAppShowFromService(boolean flag);
    static native void getMoreAppImgPath(String[] paths, String[] addresses);
    static native void getMoreAppBtnImgPath(String[] paths, String[] addresses);
    static native void getMoreAppExtras(int[] extras);
    static native void isshowFullAdAtLevelScreenFromService(boolean flag);
    static native void FullAdClosedCallback(boolean flag);
    static native void PauseView();
    static native void ResumeView();
    static native void ScaleMyView(String text);
    static native void InternetTrueCallback();
    static native void InternetFalseCallback();
    static native void SignInSuccessfully();
    static native void SignOutSuccessfully();

    static void rateThisApp() { Calls.note("AndroidJNI.rateThisApp"); }
    static void taskbarRemoveCallback() { Calls.note("AndroidJNI.taskbarRemoveCallback"); }

    static boolean sendValues() {
        getMorePath("m\u00e9hndi.png");
        isMoreAppShowFromService(true);
        getMoreAppImgPath(new String[] {"a.png", "b.png"}, new String[] {"a.example"});
        getMoreAppBtnImgPath(Collections.nCopies(100, "c.png").toArray(new String[0]), new String[] {"c.example"});
        getMoreAppExtras(new int[] {5, 9, 7, -1});
        isshowFullAdAtLevelScreenFromService(true);
        FullAdClosedCallback(true);
        ScaleMyView("24px");
        InternetTrueCallback();
        InternetFalseCallback();
        SignInSuccessfully();
        SignOutSuccessfully();
        return true;
    }

    static boolean sendNulls() {
        getMorePath(null);
        isMoreAppShowFromService(false);
        getMoreAppImgPath(null, new String[] {null});
        getMoreAppBtnImgPath(new String[0], null);
        getMoreAppExtras(null);
        FullAdClosedCallback(false);
        ScaleMyView(null);
        return true;
    }

    static boolean pauseFromAnotherThread(boolean pause) throws InterruptedException {
        Thread thread = new Thread(pause ? AndroidJNI::PauseView : AndroidJNI::ResumeView);
        thread.start();
        thread.join();
        return true;
    }
}
