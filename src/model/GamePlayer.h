#pragma once

#include <optional>
#include <string>

#include "model/Ability.h"

namespace pennant {

class JSONNode;

/// A club in a match.
struct GameTeam {
    GameTeam() = default;
    explicit GameTeam(const JSONNode& json);

    int teamId = 0;
    std::string teamName;
    std::string teamCode;
    std::string divisionCode;
    std::string leagueCode;
};

/// A player in a match.
struct GamePlayer {
    GamePlayer() = default;
    explicit GamePlayer(const JSONNode& json);

    int playerId = 0;
    std::string playerType;
    std::string fullName;
    /// The short name of box scores.
    std::string name;
    std::string teamCode;
    int overall = 0;
    std::string pitcherPos;
    std::string pos;
    std::string playerCategory;
    std::string imgPath;
    /// The position to show: a pitcher's role, or else the position that the server names.
    std::string playerPos;
    std::string skillCode1;
    std::string skillCode2;
    int fchiseStarCnt = 0;
    int peakYear = 0;
};

/// One player's growth after a match.
struct PlayerLevelUp {
    PlayerLevelUp() = default;
    explicit PlayerLevelUp(const JSONNode& json);

    int playerId = 0;
    int cost = 0;
    int prevNativeOverall = 0;
    int nativeOverall = 0;
    PerAbility<bool> abilityUps;
    std::optional<GamePlayer> player;
};

}  // namespace pennant
