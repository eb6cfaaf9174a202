import example.lumbervale.GameActivity;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Objects;
import java.util.stream.Stream;

/**
 * Loads the game's library into this virtual machine under the activity of ours, and plays both sides of the border:
 * the activity calls the game's methods, the game calls the activity's, with texts in every language of the game.
 *
 * Arguments: the folder that holds "res", and the device's language code.
 */
public final class BridgeTest {
    private static final float FRAME = 1f / 60;
    private static final String TEXTS = "日本語のテキスト、한국어 텍스트, ASCII, and one beyond the first plane: 🎄";

    private static int passed = 0;
    private static final List<String> failures = new ArrayList<>();

    private static void check(String what, Object expected, Object actual) {
        if (Objects.equals(expected, actual)) {
            ++passed;
        } else {
            failures.add(what + ": expected <" + expected + "> but was <" + actual + ">");
        }
    }

    /** The calls since the last look. */
    private static List<String> calls() {
        final List<String> calls = new ArrayList<>(GameActivity.calls);
        GameActivity.calls.clear();
        return calls;
    }

    private static void frames(int count) {
        for (int i = 0; i < count; ++i)
            GameActivity.nativeFrame(FRAME);
    }

    /** The text of a hint as the shipped table of the language holds it, its stored line breaks made real. */
    private static String shippedHint(Path assets, String language, String id) throws IOException {
        final String table = switch (language) {
            case "ja" -> "Hint.csv";
            case "ko" -> "Hint_Korea.csv";
            default -> "Hint_English.csv";
        };
        for (final String line : Files.readAllLines(assets.resolve("res/CsvData").resolve(table), StandardCharsets.UTF_8)) {
            final String[] cells = line.split(",", -1);
            if (cells[0].equals(id))
                return cells[1].replace("\\n", "\n");
        }
        throw new IOException("no hint " + id + " in " + table);
    }

    private static String savedCell(Path data, String table, String id, int column) throws IOException {
        for (final String line : Files.readAllLines(data.resolve(table), StandardCharsets.UTF_8)) {
            final String[] cells = line.split(",", -1);
            if (cells[0].equals(id))
                return cells[column];
        }
        return null;
    }

    private static List<String> listing(Path folder) throws IOException {
        try (Stream<Path> files = Files.list(folder)) {
            return files.map(Path::toString).sorted().toList();
        }
    }

    public static void main(String[] arguments) throws Exception {
        final Path assets = Path.of(arguments[0]);
        final String language = arguments[1];
        final Path data = Files.createTempDirectory("lumbervale-bridge");
        try {
            run(assets, language, data);
        } finally {
            try (Stream<Path> files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
            }
        }
        for (final String failure : failures)
            System.out.println("FAILED " + failure);
        System.out.println(passed + " passed, " + failures.size() + " failed");
        System.exit(failures.isEmpty() ? 0 : 1);
    }

    private static void run(Path assets, String language, Path data) throws IOException {
        System.loadLibrary("lumbervale");
        check("the entry's line, under its tag", true, GameActivity.log.contains("main: JNI_OnLoad"));
        System.loadLibrary("lumbervale-probe");

        // Without either folder the game would read and save in the working folder: it says why and starts nothing.
        final Path working = Path.of("").toAbsolutePath();
        final List<String> inWorkingFolder = listing(working);
        final String[][] refused = {{null, data.toString()}, {assets.toString(), null}, {"", data.toString()},
                                    {assets.toString(), ""}};
        for (final String[] folders : refused) {
            final int logged = GameActivity.log.size();
            GameActivity.nativeStart(folders[0], folders[1], language);
            frames(10);
            check("the reason for not starting with " + Arrays.toString(folders), true,
                  GameActivity.log.subList(logged, GameActivity.log.size()).stream()
                      .anyMatch(line -> line.contains("folder is missing: the game does not start")));
        }
        check("the calls of a game not started", List.of(), calls());
        check("the game's folder, untouched", List.of(), listing(data));
        check("the working folder, untouched", inWorkingFolder, listing(working));

        GameActivity.nativeStart(assets.toString(), data.toString(), language);
        frames(60);
        calls();

        // The activity asks the game.
        check("isJapan", language.equals("ja"), GameActivity.isJapan());
        GameActivity.executeCpp(TEXTS);
        check("the logged line", true, GameActivity.log.contains(TEXTS));
        GameActivity.showAlert(TEXTS);
        check("the alert", List.of("showMessageBox|" + TEXTS + "|"), calls());

        // Going to the background withdraws the reminder and schedules the present hint's; coming back withdraws it.
        GameActivity.nativePause();
        check("going to the background", List.of("deletePush|1", "push|" + shippedHint(assets, language, "3001") + "|8|1"),
              calls());
        GameActivity.nativeResume();
        check("coming back", List.of("deletePush|1"), calls());

        // A watched movie opens the hint and saves it, so the next reminder is of the hint after it.
        GameActivity.provideIncentive();
        frames(10);
        final String hintTable = language.equals("ja") ? "Hint.csv" : language.equals("ko") ? "Hint_Korea.csv"
                                                                                              : "Hint_English.csv";
        check("the opened hint, as saved", "1", savedCell(data, hintTable, "3001", 5));
        GameActivity.nativePause();
        check("the next reminder", "push|" + shippedHint(assets, language, "3002") + "|8|1", calls().get(1));
        GameActivity.nativeResume();
        calls();

        // Shown in the device's language: in Japanese as the layout's picture of the message, in place of text.
        check("no dialog before", "", Probe.dialog());
        GameActivity.showFrameLayer();
        frames(120);
        check("the movie-failed dialog", switch (language) {
            case "ja" -> "|movie";
            case "ko" -> "동영상 로딩에 실패했습니다|";
            default -> "Failed to fetch video.|";
        }, Probe.dialog());
        check("the movie-failed dialog's calls", List.of(), calls());

        probeEveryCall(language);
    }

    /** Every operation of the game's way into the activity, with the call that reaches the activity. */
    private static void probeEveryCall(String language) {
        final String tweet = language.equals("ja") ? "クリスマスイブの山小屋から脱出しよう！ #Lumbervale"
                                                   : "Can you find your way out of the cabin on Christmas Eve? #Lumbervale";
        final Object[][] cases = {
            {"jumpUrl", TEXTS, 0, List.of("jumpUrl|" + TEXTS), false},
            {"push", TEXTS, 10, List.of("push|" + TEXTS + "|8|1"), false},
            {"cancel", "", 0, List.of("deletePush|1"), false},
            {"showFooterBanner", "", 0, List.of("hideFooterBanner"), false},
            {"hideFooterBanner", "", 0, List.of("hideFooterBanner"), false},
            // Missing from the activity: nothing happens, and nothing is left for Java to throw.
            {"showHeaderBanner", "", 0, List.of(), false},
            {"hideHeaderBanner", "", 0, List.of(), false},
            {"vibration", "", 0, List.of("vibration|0.05"), false},
            {"showPanelView", "", 3, List.of("showPanelView|3"), false},
            {"hidePanelView", "", -1, List.of("hidePanelView|-1"), false},
            {"showRewardedVideoAd", "", 0, List.of("showRewardedVideoAd"), false},
            {"isLoadedRewardedVideoAd", "", 0, List.of(), false},
            {"isFinishRewardedVideoAd", "", 0, List.of("isFinishRewardedVideoAd"), true},
            {"showIntersAd", "", 100, List.of("showIntersAd"), false},
            {"showIntersAd", "", 0, List.of(), false},
            {"showIntersAd", "", -100, List.of(), false},
            {"openTweetDialog", "", 0, List.of("openTweetDialog|" + tweet), false},
            // The activity takes a double here, so the game finds no method of its signature.
            {"createView", "", 2, List.of(), false},
            {"setupMovie", "", 0, List.of("setupMovie"), false},
            {"showMovie", "", 0, List.of("showMovie"), false},
            {"showMoviePopup", "", 0, List.of("showMoviePopup"), false},
            {"otherApp", "", 0, List.of("otherApp"), false},
            {"createBanner", "", 0, List.of("createBanner"), false},
        };
        for (final Object[] c : cases) {
            final boolean answer = Probe.call((String) c[0], (String) c[1], (Integer) c[2]);
            check(c[0] + " " + c[2], c[3], calls());
            check(c[0] + "'s answer", c[4], answer);
        }
    }
}
