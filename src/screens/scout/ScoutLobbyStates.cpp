/*
 * Maps the times and status words of a lobby answer to the values that the lobby's switches
 * select.
 */
#include "screens/scout/ScoutLobbyStates.h"

namespace pennant {

DraftEntry draftEntryOf(const ScoutLobby& lobby, std::int64_t now) {
    return lobby.draftNextRefreshTime > now ? DraftEntry::Waiting : DraftEntry::NewClass;
}

std::optional<TradeEntry> tradeEntryOf(const ScoutLobby& lobby, std::int64_t now) {
    const std::string& status = lobby.tradeStatus;
    // A time equal to `now` has passed: DOING with an end at 100 is Negotiating at 99 and Answered
    // at 100.
    const bool running = lobby.tradeEndTime > now;
    if (status == "OK" || status == "SEARCH") return running ? TradeEntry::Waiting : TradeEntry::Open;
    if (status == "DOING") return running ? TradeEntry::Negotiating : TradeEntry::Answered;
    if (status == "PAYMENT") return TradeEntry::Answered;
    if (status == "SUCCESS" || status == "PAY_SUC") return TradeEntry::Agreed;
    return std::nullopt;
}

MarketEntry marketEntryOf(const ScoutLobby& lobby) {
    // Equal times count as bidding.
    return lobby.faMarketAuctionNextTime < lobby.faMarketBidNextTime ? MarketEntry::Break : MarketEntry::Bidding;
}

MarketResult marketResultOf(const ScoutLobby& lobby) {
    const bool sold = lobby.faMarketSellerStatus == "SELLER_SUCCESS";
    // A failed bid is a result as much as a won one; with another bid status, a sale can still
    // show alone.
    if (lobby.faMarketBidStatus == "BID_FAIL" || lobby.faMarketBidStatus == "BID_SUCCESS")
        return sold ? MarketResult::BidAndSale : MarketResult::Bid;
    return sold ? MarketResult::Sale : MarketResult::None;
}

}  // namespace pennant
