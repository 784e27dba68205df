package org.whiskerhollow;

final class NativeBridge {
    static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    /** Bits of red, green, blue, alpha, depth and stencil. */
    static native int[] contextAttributes();
    /** False when a folder is null, or the game is running already. */
    static native boolean launch(String resourceRoot, String writableFolder, int width, int height);
    static native void shutDown();
    static native void resize(int width, int height);
    static native void frame(double seconds);
    /** In pixels from the top-left corner. */
    static native void touch(int phase, int id, float x, float y);
    static native void backKey();
    static native void pause();
    static native void resume();

    static native void getMountFilePath(String path);
    static native void ScaleMyView(String scale);
    static native void saveShareCallback();

    static void taskbarRemoveCallback() { JavaAppTest.heard.add("taskbarRemoveCallback"); }
}
