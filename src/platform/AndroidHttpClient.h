#pragma once

#include <deque>
#include <map>

#include "platform/HttpClient.h"

namespace pennant {

/// The client whose exchanges the host carries out, on threads of its own.
class AndroidHttpClient : public HttpClient {
public:
    AndroidHttpClient(int connectTimeoutMs, int readTimeoutMs);

    void start() override;
    void send(HttpRequestPtr request) override;
    HttpRequestPtr getFinishedRequest() override;

private:
    int connectTimeoutMs_;
    int readTimeoutMs_;
    int handle_ = 0;
    /// By the host's request id.
    std::map<int, HttpRequestPtr> waiting_;
    /// What the host would not take; these come back as failures.
    std::deque<HttpRequestPtr> refused_;
};

}  // namespace pennant
