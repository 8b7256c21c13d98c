#pragma once

#include "practice/world/SeasonTable.h"

/// The players' and the clubs' figures of the season, ranked within the user's league.
namespace practice {

/// The user's players have what they earned; everybody else an invented line as long as the season so far.
StatLine seasonLine(World& world, const Club& club, const OwnedPlayer& owned);

struct SeasonPlayer {
    const Club* club = nullptr;
    const OwnedPlayer* owned = nullptr;
    StatLine line;
};

/// Everybody in a line-up of the user's league.
std::vector<SeasonPlayer> seasonPlayers(World& world);

/// "topRanks" and "myPlayerRank", by the categories "AVG", "HR", "RBI", "SB", "W", "ERA", "K" and "S".
JSONNode leadersJson(World& world);
/// "teamStat": the user's record, and four team figures with their ranks.
JSONNode teamStatJson(World& world);

}  // namespace practice
