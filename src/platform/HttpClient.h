#pragma once

#include <memory>

#include "platform/HttpRequest.h"

namespace pennant {

/// Hands requests over to be carried out, and gives them back with their responses when polled.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Call once, before the first request.
    virtual void start() = 0;
    /// Every request comes back from getFinishedRequest(), if need be with a failure status.
    virtual void send(HttpRequestPtr request) = 0;
    /// One finished request with its response attached, or null when there is none.
    virtual HttpRequestPtr getFinishedRequest() = 0;
};

namespace HttpClientFactory {

/// A client that is not started yet.
std::unique_ptr<HttpClient> newInstance(int connectTimeoutMs, int readTimeoutMs);

}  // namespace HttpClientFactory

}  // namespace pennant
