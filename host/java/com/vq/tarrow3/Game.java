package com.vq.tarrow3;

import java.nio.charset.StandardCharsets;

/** Plays the game in a window with Java as its host. It takes the options that `vorgle` does. */
public final class Game {
    static {
        NativeLibrary.load();
    }

    private Game() {}

    public static void main(String[] options) {
        System.exit(run(options));
    }

    /** Plays on the calling thread until the game is closed, and gives the exit status. */
    public static int run(String... options) {
        var commandLine = new StringBuilder("vorgle\0");
        for (String option : options) {
            commandLine.append(option).append('\0');
        }
        return play(commandLine.toString().getBytes(StandardCharsets.UTF_8));
    }

    private static native int play(byte[] commandLine);
}
