#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/HttpRequest.h"

namespace pennant {

class HttpClient;
class JSONNode;

/// Shows the player what went wrong with a request. The shell installs one.
class ApiDelegate {
public:
    virtual ~ApiDelegate() = default;

    /// A status other than 200, the given number of times in a row.
    virtual void onHttpFailure(int failuresInARow) = 0;
    /// A body that is not an answer envelope.
    virtual void onUnreadableAnswer() = 0;
    /// A result code that the request's owner did not handle.
    virtual void processError(const std::string& code, const JSONNode& errorParams) = 0;
};

/// The one gate to the game server: one request at a time, and the envelope of every answer.
class ApiServer {
public:
    static ApiServer* getInstance();

    ApiServer();
    ~ApiServer();

    void setDelegate(std::unique_ptr<ApiDelegate> delegate);

    /// Sends the request and begins a wait; while another is open, drops it and returns false.
    bool request(const HttpRequestPtr& request);
    /// Sends the last request again, to the same handlers.
    bool retryLastRequest();
    /// Hands out every finished answer; returns the server time of the last readable one, or 0.
    std::int64_t processFinishedRequests();
    /// The standard reaction to a result code.
    void processError(const std::string& code, const JSONNode& errorParams);

    bool isBusy() const { return busy_; }

    /// Sent with every request. A secret: never log it.
    std::string memberToken;

private:
    void handleHttpFailure(const ApiCallback& callback, int status);
    void handleAnswer(const ApiCallback& callback, const JSONNode& envelope);

    std::unique_ptr<HttpClient> transport_;
    std::unique_ptr<ApiDelegate> delegate_;
    int httpFailures_ = 0;
    bool busy_ = false;
};

}  // namespace pennant
