/*
 * Sends coupon requests through its own HTTP client and routes each finished one by its outcome.
 * processFinishedRequests drains the client: an ok response goes to processAnswer, a failed one to
 * processHttpFailure. A result code that the callback's error declines ends in a popup and a
 * coupon reset, while a network failure ends in a popup that can send the same request again.
 */
#include "api/DeepLinkServer.h"

#include "api/ApiCallback.h"
#include "base/Msg.h"
#include "platform/Activity.h"
#include "platform/PlatformPopups.h"

namespace pennant {
namespace {

constexpr int kConnectTimeoutMs = 15'000;
constexpr int kReadTimeoutMs = 30'000;
constexpr std::string_view kRedeemed = "100";

}  // namespace

DeepLinkServer::DeepLinkServer() : client_(HttpClientFactory::newInstance(kConnectTimeoutMs, kReadTimeoutMs)) {
    client_->start();
}

void DeepLinkServer::request(const HttpRequestPtr& request) {
    client_->send(request);
    // Pairs with the endWait that processFinishedRequests calls once per finished request, so a
    // resend opens a wait of its own.
    beginWait();
}

void DeepLinkServer::processFinishedRequests() {
    while (const HttpRequestPtr finished = client_->getFinishedRequest()) {
        if (finished->response->isOk()) {
            processAnswer(*finished);
        } else {
            processHttpFailure(finished);
        }
        endWait();
    }
}

void DeepLinkServer::processAnswer(const HttpRequest& request) {
    httpFailures_ = 0;
    if (!request.callback) return;
    const JSONNode answer = request.response->answer();
    const std::string code = answer["code"].asString();
    if (code == kRedeemed) {
        request.callback->success(answer);
    } else if (!request.callback->error(code, answer)) {
        processError(code);
    }
}

// The closure holds the request by value, which keeps it alive after this call for the resend.
void DeepLinkServer::processHttpFailure(const HttpRequestPtr& failed) {
    if (failed->callback) failed->callback->httpError(failed->response->status);
    // The coupon is sent again, not the game's last request, which may have been a purchase.
    PlatformPopups::GetInstance()->networkError(++httpFailures_, {this, [this, failed] { request(failed); }});
}

void DeepLinkServer::processError(const std::string& code) {
    PlatformPopups::GetInstance()->couponError("Error : " + code);
    DeepLink::resetCoupon();
}

}  // namespace pennant
