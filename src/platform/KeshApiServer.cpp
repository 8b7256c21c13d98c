/*
 * Matches account answers, which may arrive on any thread, with the requests that wait for them. A
 * request is listed under a fresh ticket, deliver fills in its answer, and processFinishedRequest
 * takes the answered entries out and runs their callbacks on its own thread. The mutex guards
 * pending_ alone; the ticket counter and the failure counts rely on requests being issued and
 * processed on one thread.
 */
#include "platform/KeshApiServer.h"

#include <algorithm>

#include "base/Msg.h"
#include "platform/PlatformPopups.h"

namespace pennant {
namespace {

constexpr int kNoError = 0;
constexpr int kNetworkFailure = 2000;

}  // namespace

bool KeshApiServer::request(KeshRequest request) {
    const HostAccounts::Ticket ticket = ++lastTicket_;
    {
        // Listed before the call, which may be answered before it returns.
        const std::scoped_lock lock(mutex_);
        pending_.push_back({ticket, request, std::nullopt});
    }
    if (request.call(host().accounts(), ticket) != HostAccounts::kAccepted) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(pending_, [ticket](const Pending& entry) { return entry.ticket == ticket; });
        return false;
    }
    beginWait();
    return true;
}

void KeshApiServer::deliver(HostAccounts::Ticket ticket, std::string answer) {
    const std::scoped_lock lock(mutex_);
    const auto entry = std::ranges::find(pending_, ticket, &Pending::ticket);
    // An unknown ticket, or a second answer to the same one, is dropped.
    if (entry != pending_.end() && !entry->answer) entry->answer = std::move(answer);
}

// Removes the entries under the lock but lets the callbacks run after it is released, so they can
// issue new requests without locking mutex_ twice.
std::vector<KeshApiServer::Pending> KeshApiServer::takeAnswered() {
    const auto isAnswered = [](const Pending& entry) { return entry.answer.has_value(); };
    const std::scoped_lock lock(mutex_);
    std::vector<Pending> batch;
    std::ranges::copy_if(pending_, std::back_inserter(batch), isAnswered);
    std::erase_if(pending_, isAnswered);
    return batch;
}

void KeshApiServer::processFinishedRequest() {
    for (const Pending& entry : takeAnswered()) {
        process(entry.request, *entry.answer);
        endWait();
    }
}

void KeshApiServer::process(const KeshRequest& request, const std::string& text) {
    const std::optional<JSONNode> answer = JSONNode::parse(text);
    if (!answer) return showKeshUnknownError(request, "invalid json");
    if (!answer->has("error_code")) return showKeshUnknownError(request, "not exist error_code");

    const int code = (*answer)["error_code"].asInt();
    if (code == kNoError) {
        failureCount_ = handledErrorCount_ = 0;
        request.success(*answer);
        return;
    }
    if (request.error) {
        // Counted before the callback runs, so the callback sees a total that includes its own
        // error.
        ++handledErrorCount_;
        if (request.error(std::to_string(code), *answer)) return;
    }
    // Both popups share failureCount_: two network failures and then an account error, with no
    // success in between, report 1, 2 and 3.
    if (code == kNetworkFailure) {
        endWait();
        PlatformPopups::GetInstance()->networkError(++failureCount_, retryOf(request));
    } else {
        showKeshUnknownError(request, answer->has("error_msg") ? (*answer)["error_msg"].asString() : "");
    }
}

// An error popup also closes the wait of the flow around the request, and its retry opens that wait again.
void KeshApiServer::showKeshUnknownError(const KeshRequest& request, const std::string& message) {
    endWait();
    PlatformPopups::GetInstance()->accountError(++failureCount_, message, retryOf(request));
}

Callback<void()> KeshApiServer::retryOf(const KeshRequest& request) {
    return {this, [this, request] { reTryConnectKesh(request); }};
}

void KeshApiServer::reTryConnectKesh(const KeshRequest& failed) {
    // An accepted request opens its own wait, and beginWait then restores the surrounding one that
    // the popup closed. After a refusal only the surrounding wait is open, and the new popup
    // closes it again.
    const bool accepted = request(failed);
    beginWait();
    if (!accepted) showKeshUnknownError(failed, "request refused");
}

void keshResponseCallback(HostAccounts::Ticket ticket, std::string answer) {
    if (KeshApiServer* server = KeshApiServer::existing()) server->deliver(ticket, std::move(answer));
}

}  // namespace pennant
