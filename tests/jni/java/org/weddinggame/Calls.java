package org.weddinggame;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** What the native side has asked of the Java part, a line for each call. */
class Calls {
    private static final List<String> lines = new ArrayList<>();

    static synchronized void note(Object... words) {
        lines.add(Arrays.stream(words).map(String::valueOf).collect(Collectors.joining(" ")));
    }

    /** The calls since the last time. */
    static synchronized String[] take() {
        String[] taken = lines.toArray(new String[0]);
        lines.clear();
        return taken;
    }
}
