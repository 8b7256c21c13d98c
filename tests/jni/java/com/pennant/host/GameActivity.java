package com.pennant.host;

import com.vantro.marzipol.KeshBridge;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Queue;

/** An activity whose user agrees to the terms and closes every page at once. */
public final class GameActivity {
    private static final Queue<Runnable> forRenderingThread = new ArrayDeque<>();
    private static String configuration;
    private static String coupon = null;
    private static int remotePush;
    private static int nightPush;

    public static native void proceedGame();
    public static native void nativeTalvaneCallBack();
    public static native void nativeUnLockAllAchievement();

    public static void create(String library, String json) {
        configuration = json;
        System.load(library);
        KeshBridge.callVTKeshInitialize();
    }

    static void runQueued() {
        while (!forRenderingThread.isEmpty()) forRenderingThread.remove().run();
    }

    public static void openLink(String code) { coupon = code; }

    static String getConfiguration() { return configuration; }
    static void showKeyboard(boolean open) { Calls.note(open); }
    static void showMessageBox(String title, String text) { Calls.note(title, text); }
    static void log(int level, String message) {
        if (level > 0) Calls.note(message);
    }

    static void showUserAgreeUI(boolean flag) {
        Calls.note(flag);
        forRenderingThread.add(GameActivity::proceedGame);
    }
    static void showUserAgreeTermsUIEx(String url) { Calls.note(url); }

    static void initTalvane(boolean flag) { Calls.note(flag); }
    static void setTalvaneUid(String uid) { Calls.note(uid); }
    static void showTalvaneForNotice(boolean flag) {
        Calls.note(flag);
        forRenderingThread.add(GameActivity::nativeTalvaneCallBack);
    }
    static void showTalvaneForEvent(boolean flag) {
        Calls.note(flag);
        forRenderingThread.add(GameActivity::nativeTalvaneCallBack);
    }

    static void registerLocalPush(int id, String title, String message, int seconds) {
        Calls.note(id, title, message, seconds);
    }
    static void unregisterLocalPush(int id) { Calls.note(id); }
    static void setPushs(int remote, int night) {
        remotePush = remote;
        nightPush = night;
    }
    static int getPushAgreeNotice() { return remotePush; }
    static int getPushAgreeNight() { return nightPush; }

    static String getDeepLinkCoupon() { return coupon; }
    static void resetDeepLinkCoupon() { coupon = null; }

    static void setToastCloudUser(int teamId, int friendCount) { Calls.note(teamId, friendCount); }
    static void trackToastCloudEvent(String category, String action, String label, int value, int level) {
        Calls.note(category, action, label, value, level);
    }
    static void eventMATTutorialComplete() { Calls.note(); }

    static boolean isAppInstalled() {
        Calls.note();
        return false;
    }
    static void removeApp() { Calls.note(); }

    static void pgsLogin() { Calls.note(); }
    static void showAchievements() { Calls.note(); }
    static void unLockAchievementList(ArrayList<String> ids) { Calls.note(ids); }
    static void incrementAchievementList(ArrayList<String> ids) { Calls.note(ids); }
}
