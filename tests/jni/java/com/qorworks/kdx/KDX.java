package com.qorworks.kdx;

import com.pennant.host.Calls;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** The app's utility class: HTTP, settings in memory, and a device that does nothing. */
final class KDX {
    private static final List<QorHttpClient> clients = new ArrayList<>();
    private static final Map<String, Object> settings = new HashMap<>();

    /** Only in a developer build. */
    static native void nativeCppFunc();

    static int newHttpClientInstance(int connectTimeoutMs, int readTimeoutMs) {
        clients.add(new QorHttpClient(connectTimeoutMs, readTimeoutMs));
        return clients.size();
    }
    static int requestGet(int client, String url, Map<String, String> headers) {
        return clients.get(client - 1).send("GET", url, headers, null);
    }
    static int requestPost(int client, String url, Map<String, String> headers, Map<String, String> form,
                           boolean secure) {
        Calls.note(url, headers, form, secure);
        return clients.get(client - 1).send("POST", url, headers, QorHttpClient.encode(form));
    }
    static int requestPostBody(int client, String url, Map<String, String> headers, String body) {
        return clients.get(client - 1).send("POST", url, headers, body);
    }
    static QorHttpClient.Response getHttpClientResponse(int client) { return clients.get(client - 1).poll(); }

    static boolean getBoolForKey(String key) { return (Boolean) settings.getOrDefault(key, false); }
    static void setBoolForKey(String key, boolean value) { settings.put(key, value); }
    static int getIntegerForKey(String key) { return (Integer) settings.getOrDefault(key, 0); }
    static void setIntegerForKey(String key, int value) { settings.put(key, value); }
    static String getStringForKey(String key) { return (String) settings.get(key); }
    static void setStringForKey(String key, String value) { settings.put(key, value); }

    static String getModel() { return "jvm \uD83C\uDFDF"; }
    static String getOsVersion() { return "17"; }
    static String getLanguage() { return "en"; }
    static String getUDID() { return "udid"; }
    static void openURL(String url) { Calls.note(url); }
    static void playVibration() { Calls.note(); }
    static void JavaJniTestFunc() { Calls.note(); }
}
