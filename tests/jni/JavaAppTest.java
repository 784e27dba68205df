package org.whiskerhollow;

import static org.whiskerhollow.NativeBridge.*;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Plays the library from a JVM. Arguments: "whole" or "broken", the asset pack, and a writable folder. */
final class JavaAppTest {
    /** What the game has called since the last look. */
    static final List<String> heard = new ArrayList<>();

    private static String pack;
    private static String data;

    private static native void openSurface();
    private static native int colourAt(int x, int y);

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("whiskerhollow");
        System.loadLibrary("test-surface");
        openSurface();
        pack = arguments[1];
        data = Files.createDirectories(Path.of(arguments[2])).toString();
        Files.writeString(Path.of(data, "settings.json"), "{\"isObbLoaded\": true}"); // as a killed run leaves it
        if (arguments[0].equals("whole")) {
            theSplashWaitsForThePack();
            inputAndPausesReachTheGame();
            reportsMayComeBeforeTheLaunch();
        } else {
            aBrokenAppCostsOnlyItsCalls();
        }
        shutDown();
    }

    private static void theSplashWaitsForThePack() {
        check(Arrays.equals(contextAttributes(), new int[] {8, 8, 8, 8, 24, 8}), "the context's bits");
        check(launch(pack, data, 1280, 768), "the launch");
        expectHeard("call_multilang 13", "hideMore");
        ScaleMyView("1");
        expectHeard("taskbarRemoveCallback");

        play(2);
        int splash = colourAt(190, 580);
        check(splash != 0, "the splash is drawn");
        ScaleMyView("0.9");
        saveShareCallback();
        backKey();
        expectHeard();

        getMountFilePath(pack);
        play(0.4);
        check(colourAt(190, 580) == splash, "the splash stays half a second");
        play(0.3);
        check(colourAt(190, 580) != splash && colourAt(190, 580) != 0, "the home screen is drawn");
        backKey();
        expectHeard("getInstance");
    }

    private static void inputAndPausesReachTheGame() {
        play(1.5);
        touch(BEGAN, 0, 640, 564);
        touch(CANCELLED, 0, 640, 564);
        play(0.7);
        expectHeard();

        resize(640, 384);
        tap(320, 282); // Play
        resize(1280, 768);
        pause();
        play(0.7);
        expectHeard();
        resume();
        play(5);
        expectHeard("multitouchoff");

        touch(BEGAN, 0, 1200, 400);
        touch(MOVED, 0, -3800, 400); // eleven pages on, to a level for two fingers
        touch(ENDED, 0, -3800, 400);
        play(0.3);
        tap(640, 368);
        play(0.7);
        expectHeard("multitouchon");
    }

    private static void reportsMayComeBeforeTheLaunch() {
        shutDown();
        getMountFilePath(pack);
        ScaleMyView("1");
        check(launch(pack, data, 1280, 768), "a launch after a shut-down");
        play(0.8);
        backKey();
        expectHeard("taskbarRemoveCallback", "call_multilang 13", "hideMore", "getInstance");
    }

    /** An exception that the library left pending would be thrown here, and end the test. */
    private static void aBrokenAppCostsOnlyItsCalls() {
        play(0.1);
        tap(1, 1);
        backKey();
        pause();
        check(!launch(null, null, 1280, 768), "no launch without folders");
        check(launch(pack, data, 1280, 768), "the launch");
        check(!launch(pack, data, 1280, 768), "no second launch");
        getMountFilePath(null);
        play(1);
        ScaleMyView(null);
        backKey();
        expectHeard("call_multilang 13");

        getMountFilePath(pack);
        play(2.5);
        backKey();
        expectHeard("getInstance");
        tap(640, 564);
        play(1.2);
        backKey(); // on the strip, which has asked for the missing class
        expectHeard();
        play(0.8);
        backKey();
        expectHeard("getInstance");
    }

    private static void play(double seconds) {
        for (long left = Math.round(seconds * 20); left > 0; --left) frame(0.05);
    }

    private static void tap(float x, float y) {
        touch(BEGAN, 0, x, y);
        touch(ENDED, 0, x, y);
    }

    private static void expectHeard(String... calls) {
        check(heard.equals(List.of(calls)), List.of(calls) + ", but heard " + heard);
        heard.clear();
    }

    private static void check(boolean holds, String expected) {
        if (!holds) throw new AssertionError("expected " + expected);
    }
}
