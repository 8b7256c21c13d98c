#pragma once

#include <functional>
#include <string>

#include "base/Json.h"
#include "platform/Host.h"

namespace pennant {

/// The desktop's stand-in for the account platform: one account, one guest at a time, and no passwords.
class DesktopAccounts : public HostAccounts {
public:
    /// The device's key for having signed in with the account before.
    static constexpr const char* kRegistered = "accountRegistered";

    /// Asked before each call, by its name or path. A value stands in for the answer; null refuses the call.
    using Override = std::function<JSONNode(const std::string& call)>;

    /// `account` has the platform's keys: "uid", "id", "email" and "country".
    DesktopAccounts(HostSettings& device, JSONNode account, Override override);

    int initialize(const std::string& appId, const std::string& gameNumber, bool flag) override;
    int auth(Ticket ticket) override;
    int logout(Ticket ticket) override;
    int guestAcquireUid(Ticket ticket) override;
    int guestBind(const std::string& guestUid, const std::string& platformUid, Ticket ticket) override;
    int asyncRequest(const std::string& path, const std::string& body, Ticket ticket) override;
    int socialRequest(const std::string& service, const std::string& path, const std::string& body,
                      Ticket ticket) override;
    int showDialog(const std::string& name, Ticket ticket) override;

private:
    /// Accepts the call and lets `respond` answer it, unless it is overridden.
    int take(const std::string& call, Ticket ticket, const std::function<void()>& respond) const;
    void ask(const std::string& page, Ticket ticket, int cancelCode, std::function<JSONNode()> onAccepted) const;
    JSONNode signIn();
    JSONNode session() const;

    HostSettings& device_;
    JSONNode account_;
    Override override_;
};

}  // namespace pennant
