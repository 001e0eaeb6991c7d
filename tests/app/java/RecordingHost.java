import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/** A host that has only a few of the game's methods, and remembers what reached them. */
public final class RecordingHost {
    private static final StringBuilder calls = new StringBuilder();

    public static void showBannerAds(int kind) {
        calls.append("banner " + kind + ";");
    }

    public static void startGameInGate(String gate) {
        calls.append("gate " + gate + ";");
    }

    public static void purchaseItem(String event, int count, int price) {
        calls.append(event + " " + count + " " + price + ";");
    }

    public static boolean heardEverything() {
        System.out.println("RecordingHost heard: " + calls);
        return calls.toString().equals("banner 1;gate 12;\u94bb\ud83d\udc8e 2 -20;");
    }

    public static void gamePaused() {
        throw new IllegalStateException("thrown on purpose");
    }

    /** Has reported twice, from a thread of its own, by the time it returns. */
    public static void showFullScreenAds(String slot) throws InterruptedException {
        var reporter = new Thread(() -> {
            com.vq.tarrow3.JniTestHelper.testJavaCall();
            com.vq.tarrow3.JniTestHelper.videoFinished(Integer.parseInt(slot));
            com.vq.tarrow3.JniTestHelper.videoFinished(0);
        });
        reporter.start();
        reporter.join();
    }

    /** Whether the whole game starts under the real host and ends when Java tells it to. */
    public static boolean playsUntilToldToExit() {
        var timer = Executors.newSingleThreadScheduledExecutor();
        timer.scheduleAtFixedRate(
                com.vq.tarrow3.JniTestHelper::exitGame, 0, 50, TimeUnit.MILLISECONDS);
        try {
            return com.vq.tarrow3.Game.run("--size", "640x360") == 0;
        } finally {
            timer.shutdownNow();
        }
    }
}
