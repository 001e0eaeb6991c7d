package com.vq.tarrow3;

import java.nio.charset.StandardCharsets;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/** Plays the game in a window with Java as its host. It takes the options that `vorgle` does. */
public final class Game {
    private static final long SECONDS_TO_CLOSE = 3;

    static {
        NativeLibrary.load();
    }

    private Game() {}

    public static void main(String[] options) {
        var closed = new CompletableFuture<Void>();
        // Java takes the signals that end a program; the game must still get to save.
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            JniTestHelper.exitGame();
            closed.completeOnTimeout(null, SECONDS_TO_CLOSE, TimeUnit.SECONDS).join();
        }));
        int status = run(options);
        closed.complete(null);
        System.exit(status);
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
