#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/TeamPlayer.h"

namespace pennant {

/// The tags of the two type tabs.
enum class LeaderType { Pitching = 0, Batting = 1 };

/// One entry of a ranking.
struct RankType {
    explicit RankType(const JSONNode& json);

    int rank = 0;
    std::optional<SimplePlayer> player;
    /// For his card; the server sends it with a category's leader.
    std::shared_ptr<TeamPlayer> teamPlayer;
    bool myPlayer = false;
    std::string teamCode;
    std::string teamName;
    /// His figure, formatted.
    std::string statStr;
};

struct RankCategory {
    /// The entry of rank 1, or null.
    const RankType* leader() const;

    std::map<int, RankType> byRank;
    /// The best of the user's players.
    std::optional<RankType> myPlayer;
};

/// The league's leaders, from an answer with "topRanks" and "myPlayerRank".
struct TopRanks {
    /// Batting: average, home runs, runs batted in, steals. Pitching: wins, ERA, strikeouts, saves.
    using Categories = std::array<RankCategory, 4>;

    TopRanks() = default;
    explicit TopRanks(const JSONNode& answer);

    const Categories& of(LeaderType type) const { return type == LeaderType::Batting ? batting : pitching; }

    Categories batting;
    Categories pitching;
};

}  // namespace pennant
