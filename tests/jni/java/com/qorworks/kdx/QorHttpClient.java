package com.qorworks.kdx;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.net.URLEncoder;
import java.util.Map;
import java.util.Queue;
import java.util.StringJoiner;
import java.util.concurrent.ConcurrentLinkedQueue;

/** Runs each exchange on a thread of its own. */
final class QorHttpClient {
    static final class Response {
        int requestId;
        int resCode = -1;
        byte[] data;
    }

    private final Queue<Response> finished = new ConcurrentLinkedQueue<>();
    private final int connectTimeoutMs;
    private final int readTimeoutMs;
    private int lastId;

    QorHttpClient(int connectTimeoutMs, int readTimeoutMs) {
        this.connectTimeoutMs = connectTimeoutMs;
        this.readTimeoutMs = readTimeoutMs;
    }

    int send(String method, String url, Map<String, String> headers, String body) {
        Response response = new Response();
        response.requestId = ++lastId;
        new Thread(() -> {
            try {
                exchange(method, url, headers == null ? Map.of() : headers, body, response);
            } catch (IOException failure) {
                response.resCode = -1;
            }
            finished.add(response);
        }).start();
        return response.requestId;
    }

    static String encode(Map<String, String> form) {
        StringJoiner body = new StringJoiner("&");
        if (form != null) form.forEach((name, value) -> body.add(name + "=" + URLEncoder.encode(value, UTF_8)));
        return body.toString();
    }

    Response poll() { return finished.poll(); }

    private void exchange(String method, String url, Map<String, String> headers, String body, Response response)
            throws IOException {
        HttpURLConnection connection = (HttpURLConnection) URI.create(url).toURL().openConnection(Proxy.NO_PROXY);
        connection.setConnectTimeout(connectTimeoutMs);
        connection.setReadTimeout(readTimeoutMs);
        connection.setRequestProperty("Connection", "close");
        headers.forEach(connection::setRequestProperty);
        if (method.equals("POST")) {
            connection.setDoOutput(true);
            connection.getOutputStream().write(body.getBytes(UTF_8));
        }
        response.resCode = connection.getResponseCode();
        if (response.resCode == HttpURLConnection.HTTP_OK) response.data = connection.getInputStream().readAllBytes();
    }
}
