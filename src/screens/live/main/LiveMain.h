#pragma once

#include <map>
#include <vector>

#include "screens/live/ranking/RankPlayer.h"

namespace pennant {

/// What the user's roster earned on one day, and where that put it.
struct TeamPoint {
    int dateId = 0;
    int point = 0;
    int rank = 0;
};

enum class LivePlayerCartegory { Batters = 0, Pitchers = 1 };

/// The answer behind the Live main screen.
struct LiveMain {
    static constexpr int kNoRank = -1;

    LiveMain() = default;
    explicit LiveMain(const JSONNode& json);

    /// The last entry's points and rank under today's date; `kNoPoints` and `kNoRank` without one.
    TeamPoint current() const;
    /// Those of the ten days up to `liveRecentDateId` that have points, oldest first.
    std::vector<TeamPoint> recentDays() const;

    int liveDateId = 0;
    int liveRecentDateId = 0;
    std::vector<TeamPoint> teamPoints;
    /// The user's best cards.
    std::vector<RankPlayer> topPlayers;
    /// The league's best of the last day; a category without entries is left out.
    std::map<LivePlayerCartegory, std::vector<RankPlayer>> bestRecords;
};

}  // namespace pennant
