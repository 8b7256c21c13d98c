package com.vantro.marzipol;

import com.pennant.host.Calls;

/** An account platform on which the device is registered. Like the real one, it answers from other threads. */
public final class KeshBridge {
    private static String answer;

    public static native void callVTKeshInitialize();
    static native void keshCallbackWithJSON(String json, int callback, int userData);

    /** Every call gets this answer from now on; until then, none gets any. */
    public static void answerWith(String json) { answer = json; }

    static int initialize(String appId, String gameNumber, boolean flag) {
        Calls.note(appId, gameNumber, flag);
        return 0;
    }
    static int auth(int callback, int userData) {
        Calls.note(userData);
        return accept(callback, userData);
    }
    static int logout(int callback, int userData) {
        Calls.note(userData);
        return accept(callback, userData);
    }
    static int guestAcquireUid(int callback, int userData) {
        Calls.note(userData);
        return accept(callback, userData);
    }
    static int guestBind(String guestUid, String platformUid, int callback, int userData) {
        Calls.note(guestUid, platformUid, userData);
        return accept(callback, userData);
    }
    static int asyncRequest(String path, String body, int callback, int userData) {
        Calls.note(path, body, userData);
        return accept(callback, userData);
    }
    static int socialRequest(String service, String path, String body, int callback, int userData) {
        Calls.note(service, path, body, userData);
        return accept(callback, userData);
    }
    static int showDialog(String name, int callback, int userData) {
        Calls.note(name, userData);
        return accept(callback, userData);
    }

    private static int accept(int callback, int userData) {
        if (answer != null) new Thread(() -> keshCallbackWithJSON(answer, callback, userData)).start();
        return 0;
    }
}
