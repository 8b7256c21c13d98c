#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/PlayerRecords.h"
#include "model/TeamPlayer.h"

namespace pennant {

/// One length of contract on offer.
struct PlayerPrice {
    explicit PlayerPrice(const JSONNode& json);

    int season = 0;
    /// The price in AP.
    int contractDcAp = 0;
};

/// A "renewalPrices" array by seasons.
std::map<int, PlayerPrice> readPlayerPrices(const JSONNode& prices);

/// A player whose contract is up.
struct RenewalPlayer {
    explicit RenewalPlayer(const JSONNode& json);

    int playerId = 0;
    /// He cannot be released.
    bool isAce = false;
    TeamPlayer teamPlayer;
    std::map<int, PlayerPrice> renewalPrices;
};

/// His name as the questions about him show it: a word that reads where the answer left the name out.
std::string nameInQuestions(const RenewalPlayer& player);

/// The players who wait for a decision, with their records.
struct RenewalPlayerInfo {
    RenewalPlayerInfo() = default;
    explicit RenewalPlayerInfo(const JSONNode& league);

    const RenewalPlayer* find(int playerId) const;
    /// Takes him off the list and returns who is next: the one after him, else the one before, else -1.
    int remove(int playerId);

    /// The highest grade first.
    std::vector<RenewalPlayer> players;
    std::map<int, PlayerRecords> leagueStats;
    std::map<int, PlayerRecords> ladderStats;
};

}  // namespace pennant
