#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "model/LivePlayer.h"
#include "screens/live/model/LiveStats.h"

namespace pennant {

/// Everything known about one card; any part may be missing.
struct LivePlayerSet {
    LivePlayerSet() = default;
    /// Without a `player`, takes the one that the card nests.
    explicit LivePlayerSet(std::shared_ptr<LivePlayer> card, std::shared_ptr<KDXPlayer> player = nullptr);

    std::shared_ptr<LivePlayer> livePlayer;
    std::shared_ptr<KDXPlayer> kdxPlayer;
    LiveStats stats;
};

/// The cards of one answer with their players and statistics, indexed. A copy shares the cards and players.
struct LivePlayerListSet {
    LivePlayerListSet() = default;
    explicit LivePlayerListSet(const JSONNode& json);

    /// Null for an id that is unknown or not above 0.
    std::shared_ptr<LivePlayer> getLivePlayerPtrByPlayerId(std::int64_t playerId) const;
    std::shared_ptr<KDXPlayer> getKDXPlayerPtrByKDXPlayerId(std::int64_t kdxPlayerId) const;
    /// As much as the lists know about the card.
    LivePlayerSet getLivePlayerSetByPlayerId(std::int64_t playerId) const;

    /// Adds or replaces the card, its player and whatever statistics the set has.
    void add(const LivePlayerSet& set);
    /// Stores the statistics of `stats.kdxPlayerId`; those that the answer lacks stay as they are.
    void mergeStats(const LiveStats& stats, int personId);
    /// Replaces all statistics by those of another answer.
    void takeStatsOf(const LivePlayerListSet& other);

    /// By card id.
    std::map<std::int64_t, std::shared_ptr<LivePlayer>> livePlayers;
    /// By the player's id, but for `seasonStats`, which goes by his person id.
    std::map<std::int64_t, std::shared_ptr<KDXPlayer>> kdxPlayers;
    std::map<std::int64_t, std::vector<GameStats>> gameStats;
    std::map<std::int64_t, SeasonStats> seasonStats;
    std::map<std::int64_t, LastLp> lastLps;
    std::map<std::int64_t, LiveRank> seasonRanks;
};

}  // namespace pennant
