/*
 * Sends one request at a time and hands its answer to the request's callback, or to the delegate
 * where the callback leaves an error open. processFinishedRequests has to be called regularly: it
 * alone clears busy_ and runs the handlers. Each path through it ends the wait that request began;
 * a handler that sends again begins the next wait before the old one ends.
 */
#include "api/ApiServer.h"

#include "api/ApiCallback.h"
#include "base/Log.h"
#include "base/Msg.h"
#include "base/Singleton.h"
#include "platform/HttpClient.h"
#include "services/GameContext.h"

namespace pennant {

namespace {

constexpr int kConnectTimeoutMs = 15'000;
constexpr int kReadTimeoutMs = 30'000;
constexpr std::size_t kLongestMessageTail = 511;

/// The server's own message rides behind the code, which then matches no handler and is shown as it stands.
std::string withServerMessage(const std::string& code, const JSONNode& errorParams) {
    // A missing message reads as "null", so that text counts as no message.
    const std::string message = errorParams["errMsg"].asString("null");
    if (message == "null") return code;
    return code + ("\nerrMsg : " + message + "\n").substr(0, kLongestMessageTail);
}

}  // namespace

ApiServer* ApiServer::getInstance() {
    return MySingleton<ApiServer>::GetInstance();
}

ApiServer::ApiServer() : transport_(HttpClientFactory::newInstance(kConnectTimeoutMs, kReadTimeoutMs)) {
    transport_->start();
}

ApiServer::~ApiServer() = default;

void ApiServer::setDelegate(std::unique_ptr<ApiDelegate> delegate) {
    delegate_ = std::move(delegate);
}

// Nothing is queued: while another request is out this returns false and the callback never hears
// of it.
bool ApiServer::request(const HttpRequestPtr& request) {
    if (busy_ || !request) return false;
    busy_ = true;
    request->addHeader("memberToken", memberToken);
    // Names only: the values hold session keys.
    for (const auto& [name, value] : request->postData) logInfo("form field {}", name);
    transport_->send(request);
    GameContext::getInstance()->lastRequest = request;
    beginWait();
    return true;
}

bool ApiServer::retryLastRequest() {
    return request(GameContext::getInstance()->lastRequest);
}

std::int64_t ApiServer::processFinishedRequests() {
    std::int64_t time = 0;
    while (const HttpRequestPtr finished = transport_->getFinishedRequest()) {
        // Cleared before any handler runs, so that a handler may send the next request at once.
        busy_ = false;
        const ApiCallback callback = finished->callback ? *finished->callback : ApiCallback();
        if (!finished->response->isOk()) {
            // The callback runs first, then the delegate gets the number of failures in a row; the
            // next response with a good HTTP status resets it.
            handleHttpFailure(callback, finished->response->status);
            endWait();
            continue;
        }
        httpFailures_ = 0;
        const JSONNode envelope = finished->response->answer();
        if (envelope["resultCode"].asText().empty()) {
            if (delegate_) delegate_->onUnreadableAnswer();
            endWait();
            // Leaves the loop; further finished requests wait for the next call.
            return time;
        }
        // An answer without a time keeps the one before it; 0 means that none came.
        time = envelope["time"].asInt64(time);
        handleAnswer(callback, envelope);
        endWait();
    }
    return time;
}

void ApiServer::processError(const std::string& code, const JSONNode& errorParams) {
    if (delegate_) delegate_->processError(code, errorParams);
}

void ApiServer::handleHttpFailure(const ApiCallback& callback, int status) {
    callback.httpError(status);
    ++httpFailures_;
    if (delegate_) delegate_->onHttpFailure(httpFailures_);
}

void ApiServer::handleAnswer(const ApiCallback& callback, const JSONNode& envelope) {
    const std::string resultCode = envelope["resultCode"].asText();
    if (resultCode == "SUCCESS") {
        callback.success(envelope["data"]);
        return;
    }
    const JSONNode errorParams = envelope["errorParams"];
    const std::string code = withServerMessage(resultCode, errorParams);
    // The delegate steps in only when the handler returns false.
    if (!callback.error(code, errorParams)) processError(code, errorParams);
}

}  // namespace pennant
