/*
 * The market's answer is turned into lists that are looked up by market id. Lookups by find and
 * rangeOf go to the shown list, which is the results while there are any; applyBid changes only
 * the open auctions and removeResult only the results. Two free functions decide which players of
 * the roster can be put up for sale.
 */
#include "screens/scout/market/FAList.h"

#include <algorithm>

#include "base/Find.h"
#include "model/Reading.h"
#include "player/Roster.h"
#include "services/QorUtils.h"

namespace pennant {
namespace {

/// A market id names one entry, so a second one with the same id is left out.
void readEntries(std::vector<FAPlayer>& entries, const JSONNode& list, FAPlayer::Result result) {
    // The check covers what earlier calls have added too: the won bids are read before the lost
    // ones, so an id in both lists stays as won.
    for (const JSONNode& json : list) {
        FAPlayer entry(json, result);
        if (std::ranges::count(entries, entry.faMarketId, &FAPlayer::faMarketId) == 0)
            entries.push_back(std::move(entry));
    }
}

}  // namespace

BidAp::BidAp(const JSONNode& json)
    : cost(json["cost"].asInt()), bidMinAp(json["bidMinAp"].asInt()), bidMaxAp(json["bidMaxAp"].asInt()) {}

// The fallback "BreakTime" makes an entry without bidYN count as not being bid on, so it gets
// neither a button nor an amount.
FAPlayer::FAPlayer(const JSONNode& json, Result result)
    : faMarketId(json["faMarketId"].asInt()),
      playerId(json["playerId"].asInt()),
      bidCnt(json["bidCnt"].asInt()),
      cost(json["cost"].asInt()),
      bidYN(json["bidYN"].asText("BreakTime")),
      result(result),
      sellerApGetYN(json["sellerApGetYN"].asText("N")),
      startTime(json["stTimeStamps"].asInt64()),
      endTime(json["etTimeStamps"].asInt64()),
      teamPlayer(optionalIfFilled<TeamPlayer>(json["teamPlayer"])),
      failInfoMaxTeamName(json["failInfoMaxTeamName"].asText()),
      maxAp(json["maxAp"].asInt()),
      bidAp(json["bidAp"].asInt()) {}

std::string FAPlayer::buttonState() const {
    if (result != Result::Open) return result == Result::Won ? "buyY" : "buyN";
    return isBidding() ? bidYN : std::string();
}

// "-" stands for a round in which the club has not bid yet, while nullopt tells the caller that
// there is no amount to write at all.
std::optional<std::string> FAPlayer::apText() const {
    if (result != Result::Open) return QorUtils::MakeComma(maxAp);
    if (!isBidding()) return std::nullopt;
    return bidAp != 0 ? QorUtils::MakeComma(bidAp) : "-";
}

FAList::FAList(const JSONNode& json) {
    // If two ranges share a cost, emplace keeps the first.
    for (const BidAp& range : listOf<BidAp>(json["bidAps"])) bidAps.emplace(range.cost, range);

    const JSONNode view = json["auctionPlayerViewList"];
    auctionOpen = view["auctionPlayerViewListMsg"].asText() == "OK";
    auctionNextTime = view["auctionNextTime"].asInt64();
    if (auctionOpen) readEntries(auctions, view["auctionList"], FAPlayer::Result::Open);

    const JSONNode own = json["purchaserBidAndSeller"];
    bidNextTime = own["bidNextTime"].asInt64();
    readEntries(results, own["bidSuccessList"], FAPlayer::Result::Won);
    readEntries(results, own["bidFailList"], FAPlayer::Result::Lost);

    // The return leaves currentSale empty, so at most one of the two sales is ever set by an
    // answer.
    if (!own["sellerCompleteList"].empty()) {
        completedSale.emplace(own["sellerCompleteList"].at(0));
        return;
    }
    const auto sales = listOf<FAPlayer>(own["sellerList"]);
    if (const auto open = std::ranges::find(sales, "N", &FAPlayer::sellerApGetYN); open != sales.end())
        currentSale = *open;
}

// The pointer leads into the vector of the shown list, so it must not be kept across a new answer
// or a removal.
const FAPlayer* FAList::find(int marketId) const {
    return marketId < 1 ? nullptr : findBy(getFaList(), marketId, &FAPlayer::faMarketId);
}

BidAp FAList::rangeOf(int marketId) const {
    const FAPlayer* entry = find(marketId);
    const auto range = entry ? bidAps.find(entry->cost) : bidAps.end();
    return range == bidAps.end() ? BidAp() : range->second;
}

const FAPlayer* FAList::applyBid(const JSONNode& bid) {
    const auto entry = std::ranges::find(auctions, bid["faMarketId"].asInt(), &FAPlayer::faMarketId);
    if (entry == auctions.end()) return nullptr;
    entry->bidAp = bid["bidAp"].asInt();
    entry->bidCnt = bid["bidCnt"].asInt();
    // With "Y" the entry's buttonState changes as well, so the row can be redrawn from the entry
    // alone.
    entry->bidYN = "Y";
    return &*entry;
}

bool FAList::removeResult(int marketId) {
    return std::erase_if(results, [=](const FAPlayer& entry) { return entry.faMarketId == marketId; }) > 0;
}

std::vector<TeamPlayer> registerCandidates(const Roster& roster) {
    std::vector<TeamPlayer> candidates;
    for (const auto& [id, player] : roster.playersById) {
        if (std::ranges::count(roster.rosterIds, id) > 0 || player->pickYN != "Y") continue;
        // The candidate is a copy, so marking him "ineligible" leaves the roster's own player
        // unchanged.
        TeamPlayer& candidate = candidates.emplace_back(*player);
        if (candidate.faGetYN == "Y") candidate.condition = "ineligible";
    }
    std::ranges::stable_sort(candidates, std::greater(), &TeamPlayer::overall);
    return candidates;
}

// Reads faGetYN instead of looking for "ineligible", which is written only to the copies made by
// registerCandidates. An id that the roster doesn't have is refused too.
bool checkPossibleRegisterPlayer(const Roster& roster, int playerId) {
    const auto player = roster.find(playerId);
    return player && player->faGetYN != "Y" && player->condition != "TIRED" && player->condition != "CONTRACT_FAILED" &&
           player->condition != "INJURY";
}

}  // namespace pennant
