package com.vq.tarrow3;

import java.net.URISyntaxException;
import java.nio.file.Path;

/** The game's library, which lies beside the jar that holds these classes. */
public final class NativeLibrary {
    private NativeLibrary() {}

    /** Loading it again does nothing. */
    public static void load() {
        System.load(jar().resolveSibling(System.mapLibraryName("vorgle")).toString());
    }

    private static Path jar() {
        try {
            var source = NativeLibrary.class.getProtectionDomain().getCodeSource();
            return Path.of(source.getLocation().toURI());
        } catch (URISyntaxException error) {
            throw new IllegalStateException("cannot tell where the game is", error);
        }
    }
}
