#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "base/Singleton.h"
#include "platform/Host.h"

namespace pennant {

/// One operation of the account platform and who gets its answer.
struct KeshRequest {
    using Success = Callback<void(const JSONNode& answer)>;
    /// Gets the error code in decimal; returns true when it has dealt with the error.
    using Error = Callback<bool(const std::string& code, const JSONNode& answer)>;

    /// Starts the operation; kept so that a retry repeats the same kind of call.
    std::function<int(HostAccounts&, HostAccounts::Ticket)> call;
    Success success;
    Error error;
};

/// The queue of outstanding account-platform requests.
class KeshApiServer : public MySingleton<KeshApiServer>, public virtual Trackable {
public:
    /// Issues the request and opens a wait; false, with nothing kept or published, when the platform refuses it.
    bool request(KeshRequest request);
    /// Hands out the answers that have arrived, in the order of their requests. Called once a frame.
    void processFinishedRequest();
    /// Stores an answer until the next frame. The only member that may be called from any thread.
    void deliver(HostAccounts::Ticket ticket, std::string answer);

    /// Error answers in a row that went to an error method.
    int handledErrorCount() const { return handledErrorCount_; }
    void resetHandledErrorCount() { handledErrorCount_ = 0; }

private:
    struct Pending {
        HostAccounts::Ticket ticket;
        KeshRequest request;
        std::optional<std::string> answer;
    };

    std::vector<Pending> takeAnswered();
    void process(const KeshRequest& request, const std::string& text);
    void showKeshUnknownError(const KeshRequest& request, const std::string& message);
    Callback<void()> retryOf(const KeshRequest& request);
    void reTryConnectKesh(const KeshRequest& request);

    std::mutex mutex_;
    std::vector<Pending> pending_;
    HostAccounts::Ticket lastTicket_ = 0;
    int failureCount_ = 0;
    int handledErrorCount_ = 0;
};

/// Called by the host, from any thread, with the JSON text that answers the call with that ticket.
void keshResponseCallback(HostAccounts::Ticket ticket, std::string answer);

}  // namespace pennant
