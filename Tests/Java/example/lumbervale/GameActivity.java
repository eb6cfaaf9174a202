package example.lumbervale;

import java.util.ArrayList;
import java.util.List;

/**
 * Stands in for the phone's activity. It notes every call that the game makes into it, and declares the methods that
 * the game gives it. A few methods that the game may call are missing, or differ in their parameters, on purpose.
 */
public final class GameActivity {
    public static final List<String> calls = new ArrayList<>();
    public static final List<String> log = new ArrayList<>();

    private GameActivity() {}

    private static void note(Object... parts) {
        final StringBuilder line = new StringBuilder();
        for (final Object part : parts)
            line.append(line.length() == 0 ? "" : "|").append(part);
        calls.add(line.toString());
    }

    // The game calls these.

    public static void jumpUrl(String url) { note("jumpUrl", url); }
    public static void push(String text, int delay, int id) { note("push", text, delay, id); }
    public static void deletePush(int id) { note("deletePush", id); }
    public static void hideFooterBanner() { note("hideFooterBanner"); }
    public static void vibration(float seconds) { note("vibration", seconds); }
    public static void showPanelView(int index) { note("showPanelView", index); }
    public static void hidePanelView(int index) { note("hidePanelView", index); }
    public static void showRewardedVideoAd() { note("showRewardedVideoAd"); }
    public static boolean isFinishRewardedVideoAd() { note("isFinishRewardedVideoAd"); return true; }
    public static void showIntersAd() { note("showIntersAd"); }
    public static void openTweetDialog(String text) { note("openTweetDialog", text); }
    public static void setupMovie() { note("setupMovie"); }
    public static void showMovie() { note("showMovie"); }
    public static void showMoviePopup() { note("showMoviePopup"); }
    public static void otherApp() { note("otherApp"); }
    public static void createBanner() { note("createBanner"); }
    public static void showMessageBox(String title, String message) { note("showMessageBox", title, message); }
    public static void log(String line) { log.add(line); }

    /** Takes a double where the game passes a float, so the game finds no such method. */
    public static void createView(double value) { note("createView", value); }
    // No hideHeaderBanner and no isLoadedRewardedVideoAd at all.

    // The game gives these.

    public static native void executeCpp(String line);
    public static native void provideIncentive();
    public static native void showFrameLayer();
    public static native void showAlert(String title);
    public static native boolean isJapan();

    // The surface's life.

    public static native void nativeStart(String assetFolder, String writableFolder, String language);
    public static native void nativeFrame(float seconds);
    public static native void nativeTouch(int phase, int finger, float x, float y);
    public static native void nativePause();
    public static native void nativeResume();
}
