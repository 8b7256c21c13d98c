#pragma once

#include <map>
#include <string>
#include <vector>

#include "screens/live/ranking/RankPlayer.h"

namespace pennant {

/// One user's roster in a ranking.
struct RankTeam {
    explicit RankTeam(const JSONNode& json);

    int teamId = 0;
    int rank = 0;
    int point = 0;
    std::string teamName;
    std::string teamCode;
};

/// The rankings by list index: the batters' `PositionTag`, then pitchers, the week's and the day's users.
struct LiveLeaderBoard {
    static constexpr int kWeeklyList = 10;
    static constexpr int kDailyList = 11;

    LiveLeaderBoard() = default;
    explicit LiveLeaderBoard(const JSONNode& json);

    /// Every list that the answer names, even an empty one.
    std::map<int, std::vector<RankPlayer>> players;
    /// Only lists with entries.
    std::map<int, std::vector<RankTeam>> teams;
};

}  // namespace pennant
