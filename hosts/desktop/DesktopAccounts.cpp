/*
 * Answers the account platform's calls locally. Each call with a ticket goes through take(), which
 * asks the override first and otherwise runs the call's own answer; answers go out through
 * keshResponseCallback, at once or when a page is closed. The return value tells only whether the
 * call was accepted, so the failure of an accepted call travels in the answer's error_code.
 * Signing in and out comes down to the kRegistered flag in the device settings.
 */
#include "hosts/desktop/DesktopAccounts.h"

#include <fmt/format.h>

#include <map>

#include "base/Clock.h"
#include "hosts/desktop/HostPages.h"
#include "platform/KeshApiServer.h"

namespace pennant {
namespace {

constexpr const char* kDeviceId = "desktop";

constexpr int kUnknownCall = 404;
constexpr int kDialogClosed = 2001;
constexpr int kCancelled = 2004;

JSONNode failure(int code) {
    return JSONNode::object({{"error_code", code}});
}

// The 0 is a default: a failure's own error_code is merged over it, so failure(404) is sent as
// 404.
void answer(HostAccounts::Ticket ticket, const JSONNode& fields) {
    keshResponseCallback(ticket, JSONNode::object({{"error_code", 0}}).merge(fields).write());
}

}  // namespace

DesktopAccounts::DesktopAccounts(HostSettings& device, JSONNode account, Override override)
    : device_(device), account_(std::move(account)), override_(std::move(override)) {}

int DesktopAccounts::take(const std::string& call, Ticket ticket, const std::function<void()>& respond) const {
    const JSONNode scripted = override_(call);
    // There are three cases: null refuses the call and leaves the ticket unanswered, a value is
    // sent as the answer, and an absent one leaves it to respond(). That runs before this method
    // returns, which is why callers may capture their locals by reference.
    if (scripted.isNull()) return kUnreachable;
    if (scripted.isPresent()) {
        answer(ticket, scripted);
    } else {
        respond();
    }
    return kAccepted;
}

void DesktopAccounts::ask(const std::string& page, Ticket ticket, int cancelCode,
                          std::function<JSONNode()> onAccepted) const {
    // Everything is captured by copy, as the page may close after the caller's locals are gone.
    HostPages::show(page, {account_["email"].asText()},
                    [=](bool accepted) { answer(ticket, accepted ? onAccepted() : failure(cancelCode)); });
}

JSONNode DesktopAccounts::session() const {
    return JSONNode::object({{"uid", account_["uid"]},
                             {"did", kDeviceId},
                             {"sessionkey", "practice"},
                             {"auth_by", device_.getString("authBy")}});
}

// Unlike session() alone, this sets the flag, so that the next auth() answers without a page.
JSONNode DesktopAccounts::signIn() {
    device_.setBool(kRegistered, true);
    return session();
}

// There is no ticket here, so the error code is the return value itself.
int DesktopAccounts::initialize(const std::string&, const std::string&, bool) {
    const JSONNode scripted = override_("initialize");
    return scripted.isNull() ? kUnreachable : scripted["error_code"].asInt();
}

int DesktopAccounts::auth(Ticket ticket) {
    return take("auth", ticket, [&] {
        if (device_.getBool(kRegistered)) return answer(ticket, session());
        ask("SignInPage", ticket, kDialogClosed, [this] { return signIn(); });
    });
}

int DesktopAccounts::logout(Ticket ticket) {
    return take("logout", ticket, [&] {
        device_.setBool(kRegistered, false);
        answer(ticket, {});
    });
}

int DesktopAccounts::guestAcquireUid(Ticket ticket) {
    // Accepting gives session() without setting the flag, so a later auth() still shows the page
    // if the account was not registered before.
    return take("guestAcquireUid", ticket,
                [&] { ask("SignInPage", ticket, kDialogClosed, [this] { return session(); }); });
}

int DesktopAccounts::guestBind(const std::string&, const std::string&, Ticket ticket) {
    return take("guestBind", ticket, [&] { answer(ticket, signIn()); });
}

int DesktopAccounts::asyncRequest(const std::string& path, const std::string&, Ticket ticket) {
    const JSONNode answers = JSONNode::object({
        {"device/registered", JSONNode::object({{"is_registered", device_.getBool(kRegistered)}})},
        {"user/me", account_},
        {"guest/create",
         JSONNode::object({{"guest_uid", fmt::format("guest-{}", Clock::nowMs())}, {"did", kDeviceId}})},
        {"guest/auth", JSONNode::object({{"is_auth", true}, {"did", kDeviceId}})},
    });
    // An unknown path is still accepted by the call; its answer carries 404.
    return take(path, ticket, [&] { answer(ticket, answers.has(path) ? answers[path] : failure(kUnknownCall)); });
}

int DesktopAccounts::socialRequest(const std::string&, const std::string& path, const std::string&, Ticket ticket) {
    return take(path, ticket, [&] {
        if (path == "social/request_user_profile") {
            answer(ticket, JSONNode::object({{"uid", "social-" + account_["uid"].asText()}}));
        } else if (path == "social/received_invite") {
            answer(ticket, JSONNode::object({{"data", JSONNode::array()}}));
        } else if (path == "social/invite_dialog") {
            ask("InvitePage", ticket, kCancelled, [] {
                return JSONNode::object({{"receivers", JSONNode::array({"friend-1", "friend-2", "friend-3"})}});
            });
        } else {
            answer(ticket, failure(kUnknownCall));
        }
    });
}

int DesktopAccounts::showDialog(const std::string& name, Ticket ticket) {
    static const std::map<std::string, std::string> kPages{{"cafe", "CommunityPage"},
                                                           {"inquiry", "InquiryPage"},
                                                           {"edit/facebook", "LinkedAccountsPage"},
                                                           {"game", "MoreGamesPage"}};
    return take(name, ticket, [&] {
        if (!kPages.contains(name)) return answer(ticket, failure(kUnknownCall));
        // These pages have nothing to accept, so both ways of closing them answer 2001.
        ask(kPages.at(name), ticket, kDialogClosed, [] { return failure(kDialogClosed); });
    });
}

}  // namespace pennant
