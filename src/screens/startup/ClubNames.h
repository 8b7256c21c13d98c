#pragma once

#include <string>

#include "model/ClubTable.h"
#include "services/Texts.h"

namespace pennant {

enum class ClubNamePart { Whole, City, Nickname };

/// A league club's name in the player's language; empty for a code that is not one of the 30.
inline std::string clubName(const std::string& teamCode, ClubNamePart part) {
    constexpr int kFirstClubText = 2000;
    constexpr int kTextsPerClub = 10;
    const int number = TeamController::getTeamCodeToInt(teamCode);
    if (number < 1) return {};
    return text(TextId(kFirstClubText + kTextsPerClub * (number - 1) + static_cast<int>(part)));
}

}  // namespace pennant
