/*
 * Runs HTTP requests for numbered clients on one worker thread, through a single curl multi
 * handle. A request goes from start() into queued_; run() moves it to a map of its own and drives
 * it, and finish() files the answer under its client, where poll() picks it up. The mutex guards
 * the clients, the queue and the counters. While the worker lives, other threads touch the multi
 * handle only to wake it. Failures and refusals come back as exchanges with status kFailed.
 */
#include "hosts/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "base/Log.h"
#include "base/Text.h"

namespace pennant {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kPollMs = 50;
constexpr int kIdlePollMs = 60'000;

/// One part of a URL as the transfer itself will read it; empty when the URL is malformed.
std::string urlPart(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    // The text belongs to curl; it is copied into the returned string before the temporary owner
    // frees it.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

// curl keeps the brackets around an IPv6 host. A malformed URL has an empty host and so is not
// local.
bool isLoopback(const std::string& url) {
    const std::string name = urlPart(url, CURLUPART_HOST);
    return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

// Names and values are encoded before they are joined, so that a "&" or "=" inside one cannot
// split a field: a=1 and b=2 give "a=1&b=2".
std::string encodeForm(const HostHttp::Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += (body.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    }
    return body;
}

bool hasLineBreak(const HostHttp::Fields::value_type& header) {
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

struct CurlHttp::Transfer {
    ~Transfer() {
        // The handle refers to the header list, so it goes first.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // curl passes a size of 1, so count is the number of bytes; returning a smaller number would
    // abort the transfer.
    static size_t receive(char* bytes, size_t, size_t count, Transfer* self) {
        self->body.append(bytes, count);
        self->lastProgress = SteadyClock::now();
        return count;
    }

    /// The read time-out bounds each silence after the connection was made, not the whole exchange.
    bool hasStalled() {
        curl_off_t connectedAfter = 0;
        curl_easy_getinfo(easy, CURLINFO_PRETRANSFER_TIME_T, &connectedAfter);
        // The time stays 0 until the connection is ready, so waiting for one of the host's four
        // connections is not taken for silence.
        if (connectedAfter == 0) lastProgress = SteadyClock::now();
        return SteadyClock::now() - lastProgress > readTimeout;
    }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    int client = 0;
    int id = 0;
    std::string body;
    std::chrono::milliseconds readTimeout{};
    SteadyClock::time_point lastProgress = SteadyClock::now();
};

// The worker starts last, since run() uses multi_ at once. Beyond four connections to a host, curl
// holds further transfers back.
CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, 4L);
    worker_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

// The wake-up ends an idle wait that could last a minute. Transfers still queued are freed before
// the multi handle, and the global cleanup comes last.
CurlHttp::~CurlHttp() {
    worker_.request_stop();
    curl_multi_wakeup(multi_);
    worker_.join();
    queued_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

int CurlHttp::newClient(int connectTimeoutMs, int readTimeoutMs) {
    const std::scoped_lock lock(mutex_);
    clients_[++lastClient_] = {connectTimeoutMs, readTimeoutMs, {}};
    return lastClient_;
}

std::optional<int> CurlHttp::get(int client, const std::string& url, const Fields& headers) {
    if (onRequest) onRequest("GET", url, {});
    return start(client, url, headers, nullptr, false);
}

std::optional<int> CurlHttp::post(int client, const std::string& url, const Fields& headers, const Fields& form,
                                  bool secure) {
    if (onRequest) onRequest("POST", url, form);
    const std::string body = encodeForm(form);
    return start(client, url, headers, &body, secure);
}

std::optional<int> CurlHttp::postBody(int client, const std::string& url, const Fields& headers,
                                      const std::string& body) {
    if (onRequest) onRequest("POST", url, {{"body", body}});
    return start(client, url, headers, &body, false);
}

std::optional<int> CurlHttp::start(int client, const std::string& url, const Fields& headers, const std::string* body,
                                   bool secure) {
    const std::scoped_lock lock(mutex_);
    const auto owner = clients_.find(client);
    if (owner == clients_.end()) return std::nullopt;

    auto transfer = std::make_unique<Transfer>();
    const int id = transfer->id = ++lastRequest_;
    transfer->client = client;
    transfer->readTimeout = std::chrono::milliseconds(owner->second.readTimeoutMs);

    const bool local = isLoopback(url);
    const bool exposed = secure && !local && urlPart(url, CURLUPART_SCHEME) != "https";
    if (exposed || std::ranges::any_of(headers, hasLineBreak)) {
        logWarning("refused a request: {}", exposed ? "it must travel over TLS" : "a header holds a line break");
        // A refusal takes the usual way back through poll(), under its own id, but never enters
        // queued_ or running_, so waitForExchanges() does not wait for it.
        owner->second.finished[id] = {id, kFailed, {}};
        return id;
    }

    for (const auto& [name, value] : headers) {
        // "Name;" is how an empty header is sent; "Name:" would remove it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(owner->second.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    // The pointer stays valid while the unique_ptr moves from the queue to the worker's map.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (local) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    if (body) {
        // The size must be set before the copy: otherwise curl measures the text up to its first
        // zero byte. The copy is needed because the body built in post() is gone by the time the
        // worker sends it.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
    } else if (headers.empty()) {
        // Only plain downloads follow redirects: a token must not be carried to another server.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    }

    queued_.push_back(std::move(transfer));
    ++running_;
    curl_multi_wakeup(multi_);
    return id;
}

std::optional<HostHttp::Exchange> CurlHttp::poll(int client) {
    const std::scoped_lock lock(mutex_);
    const auto owner = clients_.find(client);
    if (owner == clients_.end() || owner->second.finished.empty()) return std::nullopt;
    auto& finished = owner->second.finished;
    // Ids grow, so the first entry is the earliest request among those finished; taking it out
    // means that each answer is given once.
    return std::move(finished.extract(finished.begin()).mapped());
}

void CurlHttp::waitForExchanges() {
    std::unique_lock lock(mutex_);
    // running_ counts queued and active requests; an answer that has not been polled yet no longer
    // counts.
    allFinished_.wait(lock, [this] { return running_ == 0; });
}

void CurlHttp::run(const std::stop_token& stop) {
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex_);
            for (auto& transfer : queued_) {
                curl_multi_add_handle(multi_, transfer->easy);
                active[transfer->easy] = std::move(transfer);
            }
            queued_.clear();
        }
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* done = curl_multi_info_read(multi_, &count)) {
            // Copied now, because removing the handle in finish() invalidates the message.
            CURL* easy = done->easy_handle;
            long status = kFailed;
            if (done->data.result == CURLE_OK) {
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            } else {
                logWarning("a request failed: {}", curl_easy_strerror(done->data.result));
            }
            finish(*active.extract(easy).mapped(), static_cast<int>(status));
        }
        std::erase_if(active, [this](const auto& entry) {
            if (!entry.second->hasStalled()) return false;
            logWarning("a request timed out");
            finish(*entry.second, kFailed);
            return true;
        });
        // Socket activity or a wake-up ends this wait early; the 50 ms limit is there for
        // hasStalled(), as silence raises no event.
        curl_multi_poll(multi_, nullptr, 0, active.empty() ? kIdlePollMs : kPollMs, nullptr);
    }
    // Requests cut off by a stop are only detached, before their handles are destroyed; they get
    // no answer.
    for (const auto& entry : active) curl_multi_remove_handle(multi_, entry.first);
}

// Runs on the worker thread. An HTTP error such as 404 keeps its body; only a failed transfer
// loses what had arrived.
void CurlHttp::finish(Transfer& transfer, int status) {
    curl_multi_remove_handle(multi_, transfer.easy);
    if (status == kFailed) transfer.body.clear();
    // Read here, outside the lock, so that the rendering thread receives the answer ready to use.
    std::optional<JSONNode> json = readAnswer(status, transfer.body);
    const std::scoped_lock lock(mutex_);
    clients_.at(transfer.client).finished[transfer.id] = {transfer.id, status, std::move(transfer.body),
                                                          std::move(json)};
    if (--running_ == 0) allFinished_.notify_all();
}

}  // namespace pennant
