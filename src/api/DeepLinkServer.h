#pragma once

#include <memory>
#include <string>

#include "base/Singleton.h"
#include "base/Trackable.h"
#include "platform/HttpClient.h"

namespace pennant {

/// Sends deep-link coupons to the coupon server, on a client of its own.
class DeepLinkServer : public MySingleton<DeepLinkServer>, public virtual Trackable {
public:
    DeepLinkServer();

    /// Sends a request built by `GameApi::requestDeepLinkGift` and begins a wait.
    void request(const HttpRequestPtr& request);
    /// Hands out the finished requests; the sender calls it every frame.
    void processFinishedRequests();

private:
    void processAnswer(const HttpRequest& request);
    void processHttpFailure(const HttpRequestPtr& failed);
    void processError(const std::string& code);

    std::unique_ptr<HttpClient> client_;
    int httpFailures_ = 0;
};

}  // namespace pennant
