#pragma once

#include <string>

#include "api/ApiCallback.h"
#include "base/Singleton.h"
#include "platform/KeshApi.h"

namespace pennant {

/// Invites Facebook friends: the profile, the gift for having been invited, the dialog, the report to the server.
class FacebookController : public MySingleton<FacebookController>, public virtual Trackable {
public:
    /// Starts the chain.
    void requestUserProfile();

private:
    void processUserProfile(const JSONNode& profile);
    void processSocialLogin();
};

// The steps that a Facebook sign-in shares with the chain.

/// Keeps the profile's uid in the game context; false when it has none.
bool storeFacebookUid(const JSONNode& profile);
/// Asks the platform who invited the user and tells the game server. False when the platform refuses the call.
bool claimInviteGift(ApiCallback onClaimed, KeshApi::Error onPlatformError);
/// The sender of the last invitation that has one; empty when none has.
std::string getInviteFromFbUid(const JSONNode& invitations);

}  // namespace pennant
