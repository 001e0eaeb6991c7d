package com.vq.tarrow3;

import java.util.Set;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/**
 * The class that the game calls for ads, analytics, links and leaving. This host has no ad network
 * and no analytics service: a rewarded video counts as watched after a moment, the network is
 * there (the ranking is local), and the rest is ignored.
 */
public final class JniTestHelper {
    private static final int VIDEO_WATCHED = 1;
    private static final long VIDEO_MILLISECONDS = 500;
    /** The title's and the victory page's. Every other slot is a rewarded video. */
    private static final Set<String> PLAIN_AD_SLOTS = Set.of("1", "3");

    static {
        NativeLibrary.load();
    }

    private JniTestHelper() {}

    /** Tells the game, from any thread, how a video ended: 1 when it was watched to the end. */
    public static native void videoFinished(int result);

    public static native void testJavaCall();

    public static void showFullScreenAds(String slot) {
        if (!PLAIN_AD_SLOTS.contains(slot)) {
            playVideo();
        }
    }

    public static void showVideoAds(int kind) {
        playVideo();
    }

    public static boolean hasNetWork() {
        return true;
    }

    public static boolean isMusicOpened() {
        return true;
    }

    public static void exitGame() {
        com.vq.tarrow3fendle.JniTestHelper.exitGame();
    }

    private static void playVideo() {
        CompletableFuture.delayedExecutor(VIDEO_MILLISECONDS, TimeUnit.MILLISECONDS)
                .execute(() -> videoFinished(VIDEO_WATCHED));
    }

    // Ads
    public static void preloadBannerAds() {}
    public static void showBannerAds(int kind) {}
    public static void showBanner() {}
    public static void closeBannerAds() {}
    public static void preloadFullScreenAds() {}
    public static void preloadVideoAds() {}
    public static void closeVideoAds() {}

    // Analytics
    public static void startAnalytics() {}
    public static void firstPageComplete() {}
    public static void startGameInGate(String gate) {}
    public static void failGameInGate(String gate) {}
    public static void completeGameInGate(String gate) {}
    public static void gamePaused() {}
    public static void useItem(String item, int count) {}
    public static void purchaseItem(String event, int count, int price) {}

    // Links
    public static void linkToGameScore() {}
    public static void linkToMoreGame() {}
    public static void openMoreGame() {}
    public static void shareGame(String title, String text) {}
}
