#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "base/Text.h"

namespace pennant {

/// The account platform's error codes that the game tells apart.
enum class PlatformCode {
    NetworkUnavailable = -1009,
    LoginCancelled = -1001,
    SocialCancelled = -1,
    NotSignedIn = 1300,
    AlreadySignedIn = 1402,
    NetworkFailure = 2000,
    DialogClosed = 2001,
    Cancelled = 2004,
};

inline bool isOneOf(const std::string& code, std::initializer_list<PlatformCode> codes) {
    return std::ranges::count(codes, static_cast<PlatformCode>(parseInt(code).value_or(0))) > 0;
}

}  // namespace pennant
