package com.pennant.host;

/** Drives the game on the thread that owns the GL context. */
public final class GameRenderer {
    public static native void nativeInit(int width, int height);
    /** Steps and draws one frame; false once the game has quit. */
    public static native boolean nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    /** Phases: 0 began, 1 moved, 2 ended, 3 cancelled. In pixels from the top left. */
    public static native void nativeTouch(int phase, int id, float x, float y);
    public static native void nativeBackKey();
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeFinishText();

    public static boolean frame() {
        GameActivity.runQueued();
        return nativeRender();
    }
}
