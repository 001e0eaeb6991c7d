package com.vq.tarrow3fendle;

import com.vq.tarrow3.NativeLibrary;

/** The app-store edition's way out of the game. */
public final class JniTestHelper {
    static {
        NativeLibrary.load();
    }

    private JniTestHelper() {}

    /** Ends the game at its next step. Any thread may call it. */
    public static native void exitGame();
}
