/*
 * Hands HTTP requests to the host and returns them with their responses when polled. The send
 * method files an accepted request under the host's id, and getFinishedRequest uses that id to
 * pair an answer with its request. Call start first, since it obtains the handle that the other
 * two pass to the host.
 */
#include "platform/AndroidHttpClient.h"

#include "platform/Host.h"

namespace pennant {

namespace {

HttpRequestPtr withResponse(HttpRequestPtr request, int status, std::string body,
                            std::optional<JSONNode> json = std::nullopt) {
    request->response = std::make_shared<HttpResponse>(HttpResponse{status, std::move(body), std::move(json)});
    return request;
}

}  // namespace

AndroidHttpClient::AndroidHttpClient(int connectTimeoutMs, int readTimeoutMs)
    : connectTimeoutMs_(connectTimeoutMs), readTimeoutMs_(readTimeoutMs) {}

void AndroidHttpClient::start() {
    handle_ = host().http().newClient(connectTimeoutMs_, readTimeoutMs_);
}

void AndroidHttpClient::send(HttpRequestPtr request) {
    HostHttp& http = host().http();
    const std::optional<int> id =
        request->method == HttpMethod::Get
            ? http.get(handle_, request->url, request->headers)
            : http.post(handle_, request->url, request->headers, request->postData, request->secure);
    if (id) {
        waiting_[*id] = std::move(request);
    } else {
        // Kept for the next poll instead of failing at once, so the caller learns of a refusal the
        // same way as of any other result.
        refused_.push_back(std::move(request));
    }
}

HttpRequestPtr AndroidHttpClient::getFinishedRequest() {
    if (!refused_.empty()) {
        HttpRequestPtr request = std::move(refused_.front());
        refused_.pop_front();
        return withResponse(std::move(request), HostHttp::kFailed, {});
    }
    std::optional<HostHttp::Exchange> exchange = host().http().poll(handle_);
    if (!exchange) return nullptr;
    // Extracting removes the entry and yields the request without copying it. An answer whose id
    // isn't waiting is dropped, so null doesn't prove that the host has no more answers.
    auto entry = waiting_.extract(exchange->requestId);
    if (!entry) return nullptr;
    return withResponse(std::move(entry.mapped()), exchange->status, std::move(exchange->body),
                        std::move(exchange->json));
}

std::unique_ptr<HttpClient> HttpClientFactory::newInstance(int connectTimeoutMs, int readTimeoutMs) {
    return std::make_unique<AndroidHttpClient>(connectTimeoutMs, readTimeoutMs);
}

}  // namespace pennant
