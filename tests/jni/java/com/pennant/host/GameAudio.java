package com.pennant.host;

/** A sound output that only takes notes. */
final class GameAudio {
    private static boolean playing;

    static void playMusic(String file, boolean loop) { playing = true; }
    static void stopMusic() { playing = false; }
    static void pauseMusic() { Calls.note(); }
    static void resumeMusic() { Calls.note(); }
    static boolean isMusicPlaying() { return playing; }
    static void setMusicVolume(float volume) { Calls.note(volume); }

    static void playEffect(String file) { Calls.note(file); }
    static void stopAllEffects() { Calls.note(); }
    static void pauseAllEffects() { Calls.note(); }
    static void resumeAllEffects() { Calls.note(); }
    static void setEffectsVolume(float volume) { Calls.note(volume); }
}
