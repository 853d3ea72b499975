package org.weddinggame;

import java.util.List;

/** Hosts the game's own library as an app would. Arguments: the library, the asset folder, the writable folder. */
class WholeGame {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        assert !AndroidJNI.nativeFrame() : "a frame ran without a game";

        AndroidJNI.ScaleMyView("49");
        assert AndroidJNI.nativeStart(arguments[1], arguments[2]);
        List<String> calls = List.of(Calls.take());
        assert calls.indexOf("AndroidJNI.taskbarRemoveCallback") == 0 : calls;
        assert reachesMainScreen();

        assert AndroidJNI.nativeStart(arguments[1], arguments[2]) : "a new game replaces the running one";
        assert reachesMainScreen();

        AndroidJNI.nativeStop();
        assert !AndroidJNI.nativeFrame() : "a frame ran after the end";

        // The program must also end cleanly with a game still there.
        assert AndroidJNI.nativeStart(arguments[1], arguments[2]);
    }

    private static boolean reachesMainScreen() {
        for (int frame = 0; frame < 600 && AndroidJNI.nativeFrame(); ++frame) {
            if (List.of(Calls.take()).contains("AppActivity.mainScreenTrue")) return true;
        }
        return false;
    }
}
