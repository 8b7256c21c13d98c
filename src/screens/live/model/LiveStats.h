#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pennant {

class JSONNode;

/// The live points of one game.
struct GameStats {
    GameStats() = default;
    explicit GameStats(const JSONNode& json);

    int dateId = 0;
    std::int64_t kdxPlayerId = 0;
    int lp = 0;
    /// 2 for the second game of a doubleheader.
    int gameNo = 0;
    std::int64_t gameStartDate = 0;
};

/// A player's season line.
struct SeasonStats {
    SeasonStats() = default;
    explicit SeasonStats(const JSONNode& json);

    int personId = 0;
    int year = 0;
    int batAb = 0;
    int batHit = 0;
    int batHr = 0;
    int batRbi = 0;
    int batSb = 0;
    float batOps = 0;
    float pitInning = 0;
    int pitW = 0;
    int pitL = 0;
    int pitS = 0;
    int pitK = 0;
    float pitEra = 0;
};

/// The points of a player's last game.
struct LastLp {
    explicit LastLp(const JSONNode& json);

    std::int64_t kdxPlayerId = 0;
    int lp = 0;
    int dateId = 0;
};

/// A player's points and rank over the season.
struct LiveRank {
    explicit LiveRank(const JSONNode& json);

    std::int64_t kdxPlayerId = 0;
    int point = 0;
    int rank = 0;
};

/// What the back of a card tells about its player.
struct LiveStats {
    LiveStats() = default;
    /// From an answer with "playerStat".
    explicit LiveStats(const JSONNode& answer);

    std::int64_t kdxPlayerId = 0;
    std::vector<GameStats> gameStats;
    std::optional<SeasonStats> seasonStat;
    std::optional<LiveRank> seasonRank;
    std::optional<LastLp> lastLp;
};

}  // namespace pennant
