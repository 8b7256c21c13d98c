#pragma once

#include <cstdint>
#include <optional>

#include "model/Main.h"

// What the scout lobby's entries say. The numbers are the values of the layout's switches.
namespace pennant {

enum class DraftEntry { Waiting = 1, NewClass = 2 };
enum class TradeEntry { Waiting = 1, Negotiating = 2, Answered = 3, Agreed = 4, Open = 5 };
enum class MarketEntry { Bidding = 1, Break = 2 };
enum class MarketResult { None = 0, Sale = 1, Bid = 2, BidAndSale = 3 };

DraftEntry draftEntryOf(const ScoutLobby& lobby, std::int64_t now);
/// Nothing for a status that leaves the entry as it is.
std::optional<TradeEntry> tradeEntryOf(const ScoutLobby& lobby, std::int64_t now);
MarketEntry marketEntryOf(const ScoutLobby& lobby);
MarketResult marketResultOf(const ScoutLobby& lobby);

}  // namespace pennant
