/*
 * Turns account operations into KeshRequests: a callable that starts the operation on
 * HostAccounts, plus the callbacks for its answer. The callable goes to the queue in
 * KeshApiServer, which supplies the ticket and may run it again for a retry. Operations without a
 * HostAccounts method of their own go through asyncRequest or socialRequest with a path and an
 * optional JSON body. VT_keshInitialize is different: it calls the platform directly, so it has no
 * ticket and no callbacks.
 */
#include "platform/KeshApi.h"

namespace pennant {
namespace {

using KeshApi::Error;
using KeshApi::Success;
using Ticket = HostAccounts::Ticket;

bool issue(decltype(KeshRequest::call) call, Success success, Error error) {
    return KeshApiServer::GetInstance()->request({std::move(call), std::move(success), std::move(error)});
}

bool asyncRequest(const std::string& path, const std::string& body, Success success, Error error) {
    // The strings are captured by value because the queue keeps the callable for retries, when the
    // caller's references may be long gone.
    return issue([=](HostAccounts& accounts, Ticket ticket) { return accounts.asyncRequest(path, body, ticket); },
                 std::move(success), std::move(error));
}

bool socialRequest(const std::string& path, const std::string& body, Success success, Error error) {
    return issue(
        [=](HostAccounts& accounts, Ticket ticket) { return accounts.socialRequest("facebook", path, body, ticket); },
        std::move(success), std::move(error));
}

std::string bodyOf(const std::string& key, const std::string& value) {
    return JSONNode::object().set(key, value).write();
}

}  // namespace

int VT_keshInitialize() {
    return host().accounts().initialize(host().config().appId, host().config().gameNumber, false);
}

bool KeshApi::auth(Success success, Error error) {
    // std::function invokes a member pointer with the accounts object first and the ticket second,
    // and the virtual call still reaches the host's override.
    return issue(&HostAccounts::auth, std::move(success), std::move(error));
}

bool KeshApi::logout(Success success, Error error) {
    return issue(&HostAccounts::logout, std::move(success), std::move(error));
}

bool KeshApi::acquireKeshUid(Success success, Error error) {
    return issue(&HostAccounts::guestAcquireUid, std::move(success), std::move(error));
}

bool KeshApi::bindGuest(const std::string& guestUid, const std::string& platformUid, Success success) {
    // With no error callback, an error answer goes straight to the server's popup and its retry.
    return issue(
        [=](HostAccounts& accounts, Ticket ticket) { return accounts.guestBind(guestUid, platformUid, ticket); },
        std::move(success), {});
}

bool KeshApi::showDialog(const std::string& name, Success success, Error error) {
    return issue([=](HostAccounts& accounts, Ticket ticket) { return accounts.showDialog(name, ticket); },
                 std::move(success), std::move(error));
}

bool KeshApi::getMe(Success success, Error error) {
    return asyncRequest("user/me", "", std::move(success), std::move(error));
}

bool KeshApi::createGuest(Success success, Error error) {
    return asyncRequest("guest/create", "", std::move(success), std::move(error));
}

bool KeshApi::checkDeviceRegister(Success success, Error error) {
    return asyncRequest("device/registered", "", std::move(success), std::move(error));
}

bool KeshApi::authGuest(const std::string& guestUid, Success success, Error error) {
    return asyncRequest("guest/auth", bodyOf("guest_uid", guestUid), std::move(success), std::move(error));
}

bool KeshApi::requestUserProfile(Success success, Error error) {
    return socialRequest("social/request_user_profile", "", std::move(success), std::move(error));
}

bool KeshApi::receivedInvite(int limit, Success success, Error error) {
    // The limit travels as text: 20 is sent as the string "20", not as a number.
    return socialRequest("social/received_invite", bodyOf("limit", std::to_string(limit)), std::move(success),
                         std::move(error));
}

bool KeshApi::requestInviteDialog(Success success, Error error) {
    return socialRequest("social/invite_dialog", bodyOf("message", "Invite you"), std::move(success), std::move(error));
}

}  // namespace pennant
