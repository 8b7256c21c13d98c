#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/TeamPlayer.h"

namespace pennant {

struct Roster;

/// The bids allowed for one price class.
struct BidAp {
    BidAp() = default;
    explicit BidAp(const JSONNode& json);

    int cost = 0;
    int bidMinAp = 0;
    int bidMaxAp = 0;
};

/// One entry of the auction: a player on offer, the outcome of a bid, or the club's own sale.
struct FAPlayer {
    enum class Result { Open, Won, Lost };

    explicit FAPlayer(const JSONNode& json, Result result = Result::Open);

    /// Whether the entry stands in a round that is still being bid on.
    bool isBidding() const { return result == Result::Open && bidYN != "BreakTime"; }
    /// The value of its button switch: "Y" or "N" for a bid made or not, "buyY" or "buyN"; empty for no button.
    std::string buttonState() const;
    bool showsBidders() const { return isBidding() || result == Result::Won; }
    /// The club's own bid while bidding, the highest one afterwards, and nothing in a break.
    std::optional<std::string> apText() const;

    int faMarketId = 0;
    int playerId = 0;
    int bidCnt = 0;
    int cost = 0;
    std::string bidYN;
    Result result;
    std::string sellerApGetYN;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::optional<TeamPlayer> teamPlayer;
    std::string failInfoMaxTeamName;
    int maxAp = 0;
    int bidAp = 0;
};

/// The state of the free-agent market.
struct FAList {
    FAList() = default;
    explicit FAList(const JSONNode& json);

    /// The results while there are any, else the players on offer.
    const std::vector<FAPlayer>& getFaList() const { return results.empty() ? auctions : results; }
    /// An entry of the shown list, or null.
    const FAPlayer* find(int marketId) const;
    /// Zeros for an entry that is not shown, or whose price class has no range.
    BidAp rangeOf(int marketId) const;
    /// When bidding ends or, in a break, begins.
    std::int64_t nextChange() const { return auctionOpen ? bidNextTime : auctionNextTime; }
    /// Enters the "auctionBid" of a bid's answer, and gives the entry that changed, or null.
    const FAPlayer* applyBid(const JSONNode& bid);
    /// False when there is no such result.
    bool removeResult(int marketId);

    std::map<int, BidAp> bidAps;
    bool auctionOpen = false;
    std::int64_t auctionNextTime = 0;
    std::int64_t bidNextTime = 0;
    std::optional<FAPlayer> currentSale;
    std::optional<FAPlayer> completedSale;
    std::vector<FAPlayer> auctions;
    /// The won bids, then the lost ones.
    std::vector<FAPlayer> results;
};

/// The players outside the line-up whom the market lists, best first; former free agents as "ineligible".
std::vector<TeamPlayer> registerCandidates(const Roster& roster);
bool checkPossibleRegisterPlayer(const Roster& roster, int playerId);

}  // namespace pennant
