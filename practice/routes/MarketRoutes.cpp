/*
 * Runs a transfer market in which the user bids AP against simulated clubs and can sell one player
 * at a time. Time since Market::opened is cut into rounds of 30 minutes, 25 for bidding and 5 for
 * a break, and the round decides which lots are shown and how they are numbered. Rival bids are
 * not saved: a Lot draws them again from its market id, so a result can be worked out whenever it
 * is needed. A bid is paid when placed and stays in the state until takePlayer or takeApBack
 * settles it. A sale goes from putUp to collectSale, with acknowledgeSale as an optional step
 * between.
 */
#include <algorithm>
#include <limits>

#include "practice/world/Answers.h"

namespace practice {
namespace {

constexpr int64_t kBiddingTime = 25 * kMinute;
// Must be longer than kBiddingTime, as the difference is the break between rounds.
constexpr int64_t kRoundTime = 30 * kMinute;
constexpr int64_t kSaleTime = 30 * kMinute;
constexpr int kLotsPerRound = 8;
/// A market id is its round times this, plus the lot's number from 1; the club's own sale is the last.
constexpr int kIdsPerRound = 100;
/// Market ids are ints, so the rounds that they name come round again after some twelve centuries.
constexpr int64_t kRoundsNamed = std::numeric_limits<int>::max() / kIdsPerRound - 1;
constexpr int kHighestCost = 10;

// For a player of cost 3 a bid must lie between 600 and 12000 AP, both included.
int lowestBid(int cost) {
    return 200 * cost;
}

int highestBid(int cost) {
    return 9000 + 1000 * cost;
}

/// A player on offer, and what the other clubs do: they beat any lowest bid and never reach 9,000.
struct Lot {
    Lot(const World& world, int marketId, const PlayerInfo& player) : marketId(marketId), player(&player) {
        // The generator is keyed by the market id, which is how lotOf gets the same rivals again
        // later. Changing the order of the two draws or the formula would change the outcome of
        // bids that are already placed.
        Random random = world.randomFor("rivals", marketId);
        rivals = random.between(2, 14);
        rivalBid = 2100 + 300 * player.cost() + 10 * random.below(200);
    }

    int marketId;
    const PlayerInfo* player;
    int rivals;
    int rivalBid;
};

struct Bid {
    int playerId = 0;
    int ap = 0;
    int64_t closes = 0;
    PRACTICE_SAVED(playerId, ap, closes)
};

// Holds its own copy of the player, because putUp has released him from the club by the time the
// sale exists.
struct Sale {
    int marketId = 0;
    OwnedPlayer player;
    int64_t ends = 0;
    bool acknowledged = false;
    PRACTICE_SAVED(marketId, player, ends, acknowledged)
};

struct Market {
    static constexpr auto kName = "market";
    int64_t opened = 0;
    /// By market id, until the player or the AP has been taken.
    std::map<int, Bid> bids;
    std::optional<Sale> sale;
    PRACTICE_SAVED(opened, bids, sale)

    void start(World& world) { opened = world.now(); }

    // A clock that stands before the opening counts as round 0 and not as a negative round, which
    // would give negative market ids.
    int64_t round(int64_t now) const { return std::max<int64_t>(0, now - opened) / kRoundTime; }
    /// The first market id of the round.
    int firstId(int64_t now) const { return static_cast<int>(round(now) % kRoundsNamed) * kIdsPerRound; }
    int64_t nextRound(int64_t now) const { return opened + (round(now) + 1) * kRoundTime; }
    // The middle part, nextRound less kRoundTime, is the start of the current round. Ten minutes
    // after opening this is true; after 27 minutes it is false, as bidding ended at 25.
    bool isBidding(int64_t now) const { return now < nextRound(now) - kRoundTime + kBiddingTime; }
    /// In a break, that of the next round.
    int64_t biddingEnd(int64_t now) const { return nextRound(now) + kBiddingTime - (isBidding(now) ? kRoundTime : 0); }
};

// Empty during a break. Otherwise the shuffle is keyed by the round, so each request in a round
// sees the same lots under the same ids; placeBid depends on this to find the lot the user saw.
std::vector<Lot> lotsOnOffer(World& world) {
    const Market& market = world.state<Market>();
    if (!market.isBidding(world.now())) return {};
    const int64_t round = market.round(world.now());
    const std::string ownCode = world.club().code;
    auto pool = world.catalogue.playersWhere(
        [&](const PlayerInfo& player) { return player.grade() != "B" && player.teamCode != ownCode; });
    world.randomFor("auction", round).shuffle(pool);
    std::vector<Lot> lots;
    // Round 2 has the ids 201 to 208. The loop takes the first eight of the pool without a size
    // check, so the catalogue must hold at least that many players who pass the filter.
    for (int i = 0; i < kLotsPerRound; ++i) lots.emplace_back(world, market.firstId(world.now()) + i + 1, *pool[i]);
    return lots;
}

// Builds the lot of a bid or sale again long after its round has ended, from the two ids that were
// saved.
Lot lotOf(const World& world, int marketId, int playerId) {
    return {world, marketId, world.catalogue.player(playerId)};
}

bool isWon(const World& world, int marketId, const Bid& bid) {
    // A bid equal to the rivals' best loses. This does not look at the closing time, so callers
    // check that first.
    return bid.ap > lotOf(world, marketId, bid.playerId).rivalBid;
}

// The user's own bid counts as one more bidder. The player is rendered against an empty Club, not
// the user's.
JSONNode lotJson(const World& world, const Lot& lot, const OwnedPlayer& owned, int ownBid = 0) {
    return object({{"faMarketId", lot.marketId},
                   {"playerId", owned.id},
                   {"cost", lot.player->cost()},
                   {"bidCnt", lot.rivals + (ownBid > 0)},
                   {"bidAp", ownBid},
                   {"teamPlayer", teamPlayerJson(world, Club(), owned)}});
}

JSONNode lotJson(const World& world, const Lot& lot, int ownBid) {
    return lotJson(world, lot, {.id = lot.player->id, .overall = lot.player->overall}, ownBid);
}

JSONNode ownBusinessJson(const World& world, const Market& market) {
    JSONNode won = JSONNode::array(), lost = won, selling = won, sold = won;
    for (const auto& [marketId, bid] : market.bids) {
        // Bids that are still running appear in neither list; the auction list shows them through
        // bidAp and bidYN.
        if (bid.closes > world.now()) continue;
        const Lot lot = lotOf(world, marketId, bid.playerId);
        (isWon(world, marketId, bid) ? won : lost)
            .push(lotJson(world, lot, bid.ap).set("maxAp", std::max(bid.ap, lot.rivalBid)));
    }
    if (const auto& sale = market.sale) {
        const Lot lot = lotOf(world, sale->marketId, sale->player.id);
        (sale->acknowledged ? sold : selling)
            .push(lotJson(world, lot, sale->player)
                      .merge(object({{"sellerApGetYN", "N"},
                                     {"stTimeStamps", sale->ends - kSaleTime},
                                     {"etTimeStamps", sale->ends},
                                     {"maxAp", lot.rivalBid}})));
    }
    return object({{"bidNextTime", market.biddingEnd(world.now())},
                   {"bidSuccessList", won},
                   {"bidFailList", lost},
                   {"sellerList", selling},
                   {"sellerCompleteList", sold}});
}

JSONNode list(World& world, const Request&) {
    const Market& market = world.state<Market>();
    JSONNode ranges = JSONNode::array();
    for (int cost = 1; cost <= kHighestCost; ++cost)
        ranges.push(object({{"cost", cost}, {"bidMinAp", lowestBid(cost)}, {"bidMaxAp", highestBid(cost)}}));
    const auto entry = [&](const Lot& lot) {
        const int ownBid = market.bids.contains(lot.marketId) ? market.bids.at(lot.marketId).ap : 0;
        return lotJson(world, lot, ownBid).set("bidYN", yesNo(ownBid > 0));
    };
    const JSONNode view = object({{"auctionPlayerViewListMsg", market.isBidding(world.now()) ? "OK" : "BREAK_TIME"},
                                  {"auctionNextTime", market.nextRound(world.now())},
                                  {"auctionList", arrayOf(lotsOnOffer(world), entry)}});
    return withTeam(world, object({{"bidAps", ranges},
                                   {"auctionPlayerViewList", view},
                                   {"purchaserBidAndSeller", ownBusinessJson(world, market)},
                                   {"teamRoster", rosterJson(world, world.club())}}));
}

JSONNode placeBid(World& world, const Request& request) {
    Market& market = world.state<Market>();
    const std::vector<Lot> lots = lotsOnOffer(world);
    const auto lot = std::ranges::find(lots, request.number("faMarketId"), &Lot::marketId);
    const int ap = request.number("bidAp");
    // No lots are on offer in a break, so this one test refuses both a bid made too late and an id
    // from another round.
    if (lot == lots.end()) throw Refusal{"FA_MARKET_BID_TIME"};
    if (market.bids.contains(lot->marketId)) throw Refusal{"FA_MARKET_BID_DUPLICATE"};
    if (world.club().find(lot->player->id)) throw Refusal{"DUPLICATE_PLAYER"};
    if (ap < lowestBid(lot->player->cost()) || ap > highestBid(lot->player->cost())) throw Refusal{"FA_MARKET_BID"};

    world.club().pay("AP", ap);
    // A lot was found, so bidding is on and biddingEnd is the end of this round. The AP is already
    // gone from the club and comes back only through refund.
    market.bids[lot->marketId] = {lot->player->id, ap, market.biddingEnd(world.now())};
    world.tally("market.bid");
    return withTeam(world, object({{"auctionBid", lotJson(world, *lot, ap)}}));
}

// Finds a bid whose time is up and whose outcome is the wanted one, or refuses with the code for
// that outcome. It returns a copy because the callers go on to erase the entry.
Bid closedBid(World& world, int marketId, bool won) {
    const auto& bids = world.state<Market>().bids;
    const auto bid = bids.find(marketId);
    if (bid == bids.end() || bid->second.closes > world.now() || isWon(world, marketId, bid->second) != won)
        throw Refusal{won ? "FA_MARKET_PLAYER_GET" : "FA_MARKET_BID_FAIL_CHARGE_GET"};
    return bid->second;
}

// Serves lost bids and also won ones whose player has joined the club in the meantime.
JSONNode refund(World& world, int marketId, const Bid& bid) {
    world.state<Market>().bids.erase(marketId);
    world.club().ap += bid.ap;
    return withTeam(world, object({{"bidAp", bid.ap}}));
}

JSONNode takePlayer(World& world, const Request& request) {
    const int marketId = request.number("faMarketId");
    const Bid bid = closedBid(world, marketId, true);
    Club& club = world.club();
    if (club.find(bid.playerId)) return refund(world, marketId, bid).set("duplicatePlayerPlusApYN", "Y");
    // Checked before the bid is erased, so a user with a full roster can make room and ask again.
    if (std::ssize(club.players) >= Club::kRosterLimit) throw Refusal{"EXCEED_ROSTER_LIMIT"};

    world.state<Market>().bids.erase(marketId);
    OwnedPlayer& owned = club.sign(world.catalogue.player(bid.playerId));
    // Keeps the player from being sold on, as putUp refuses those with this flag.
    owned.wasFreeAgent = true;
    world.tally("market.signed");
    return withTeam(world,
                    object({{"duplicatePlayerPlusApYN", "N"}, {"teamPlayer", teamPlayerJson(world, club, owned)}}));
}

JSONNode takeApBack(World& world, const Request& request) {
    const int marketId = request.number("faMarketId");
    return refund(world, marketId, closedBid(world, marketId, false));
}

JSONNode putUp(World& world, const Request& request) {
    Market& market = world.state<Market>();
    Club& club = world.club();
    OwnedPlayer player = club.player(request.number("playerId"));
    // The sale occupies the only place until collectSale clears it, even after its time has run
    // out.
    if (market.sale) throw Refusal{"FA_MARKET_REGISTER_TIME_LIMIT"};
    if (club.isInLineUp(player.id)) throw Refusal{"FIRST_PLAYER_RELEASE"};
    if (player.wasFreeAgent) throw Refusal{"FA_MARKET_REGISTER_NOT_FA_PLAYER"};
    if (player.injury != "NONE") throw Refusal{"FA_MARKET_REGISTER_NOT_INJURY"};

    // The player was copied above, so the copy outlives the release. It goes on sale without its
    // skills.
    club.release(player.id, world.catalogue);
    player.skills = {};
    // The sale takes the last id of the current round, 299 in round 2, which no lot uses. It runs
    // for its full time from now, whatever the round does.
    market.sale = Sale{market.firstId(world.now()) + kIdsPerRound - 1, player, world.now() + kSaleTime};
    return withTeam(world);
}

Sale& endedSale(World& world, const Request& request) {
    auto& sale = world.state<Market>().sale;
    if (!sale || sale->marketId != request.number("faMarketId") || sale->ends > world.now())
        throw Refusal{"INVALID_PARAMS"};
    return *sale;
}

JSONNode acknowledgeSale(World& world, const Request& request) {
    // This only moves the sale to the completed list. The AP is paid by collectSale, which does
    // not ask for this step.
    endedSale(world, request).acknowledged = true;
    return object();
}

JSONNode collectSale(World& world, const Request& request) {
    const Sale& sale = endedSale(world, request);
    // The price must be read before the reset, which destroys the sale that the reference points
    // to. With the sale gone, a repeated request is refused and cannot pay twice.
    const int ap = lotOf(world, sale.marketId, sale.player.id).rivalBid;
    world.state<Market>().sale.reset();
    world.club().ap += ap;
    world.tally("market.sold");
    return withTeam(world, object({{"sellerCompleteApGet", object({{"chargeAp", ap}})}}));
}

void describe(World& world, JSONNode& info) {
    const Market& market = world.state<Market>();
    const char* bidStatus = "NONE";
    for (const auto& [marketId, bid] : market.bids) {
        // Bids are visited in order of market id and each closed one overwrites the status, so
        // with several the highest id decides.
        if (bid.closes <= world.now()) bidStatus = isWon(world, marketId, bid) ? "BID_SUCCESS" : "BID_FAIL";
    }
    info.merge(
        object({{"faMarketBidStatus", bidStatus},
                {"faMarketSellerStatus", market.sale && market.sale->ends <= world.now() ? "SELLER_SUCCESS" : "NONE"},
                {"faMarketBidNextTime", market.biddingEnd(world.now())},
                {"faMarketAuctionNextTime", market.nextRound(world.now())}}));
}

}  // namespace

void addMarketRoutes(Routes& routes) {
    routes.post("/famarket/list", list);
    routes.post("/famarket/auctionBid", placeBid);
    routes.post("/famarket/auctionMaxBidPlayerGet", takePlayer);
    routes.post("/famarket/bidFailChargeApGet", takeApBack);
    routes.post("/famarket/registerAuctionPlayer", putUp);
    routes.post("/famarket/sellerCompleteChecked", acknowledgeSale);
    routes.post("/famarket/sellerCompleteApGet", collectSale);
    routes.contribute("scoutInfo", describe);
}

}  // namespace practice
