#pragma once

#include <string>

namespace pennant {

class JSONNode;

/// The parameters of "INVALID_CLIENT_VERSION".
struct UpdateInfo {
    /// Takes the description in that language: "EN", "KO", "JA" or "TW".
    UpdateInfo(const JSONNode& params, const std::string& language);

    std::string descr;
    std::string updateUrl;
    bool mandatory = true;
};

/// The parameters of "SERVER_MAINTENANCE".
struct CheckServer {
    explicit CheckServer(const JSONNode& params);

    std::string descr;
    std::string date;
};

/// Has the failures of the game server, the account platform and the coupon server shown to the player.
void installServerErrorHandling();

}  // namespace pennant
