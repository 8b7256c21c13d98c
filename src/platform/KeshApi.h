#pragma once

#include <string>

#include "platform/KeshApiServer.h"

namespace pennant {

/// Initialises the account platform with the configured app id and game number; 0 means success.
int VT_keshInitialize();

/// The account platform's operations. Each returns false when the platform refuses it: no answer will come, and
/// ending its own wait and telling the user is up to the caller.
namespace KeshApi {

using Success = KeshRequest::Success;
using Error = KeshRequest::Error;

bool auth(Success success, Error error);
bool logout(Success success, Error error);
/// A login dialog that only yields a uid, for linking a guest.
bool acquireKeshUid(Success success, Error error);
bool bindGuest(const std::string& guestUid, const std::string& platformUid, Success success);
/// `name` is "cafe", "inquiry", "edit/facebook" or "game".
bool showDialog(const std::string& name, Success success, Error error);

bool getMe(Success success, Error error);
bool createGuest(Success success, Error error);
bool checkDeviceRegister(Success success, Error error);
bool authGuest(const std::string& guestUid, Success success, Error error);

bool requestUserProfile(Success success, Error error);
bool receivedInvite(int limit, Success success, Error error);
bool requestInviteDialog(Success success, Error error);

}  // namespace KeshApi
}  // namespace pennant
