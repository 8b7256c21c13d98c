/*
 * Trades players from the user's box for one of another club, as a single saved deal that moves
 * through statuses. Registering players leads from "OK" to "SEARCH", found offers to "NGTAT", and
 * a chosen player to "DOING" while the talks run; they end in "SUCCESS" or "PAYMENT". No timer
 * ends the talks: dealOf does so when the deal is next read, so handlers must get the deal through
 * it or through dealIn, which also refuses a wrong status. The shape of the answer follows the
 * status.
 */
#include <algorithm>

#include "base/Text.h"
#include "practice/world/Answers.h"

namespace practice {
namespace {

/// How long talks take, and how long a club that has given up must wait.
constexpr int64_t kTradePeriod = 2 * kHour;
constexpr std::size_t kMostGiven = 4;
constexpr std::size_t kMostOffers = 8;
constexpr int kApPerPoint = 250;
/// How many points of overall the other club overlooks for a little AP, and for any at all.
constexpr int kSmallGap = 4;
// A gap of 12 can still be paid for, one of 13 can't.
constexpr int kLargestGap = 12;
constexpr int kPlatinumLevel = 15;

struct Deal {
    static constexpr auto kName = "trade";
    std::string status = "OK";
    /// They leave the box when the talks begin.
    std::vector<int> given;
    std::vector<int> offers;
    /// Asking for the state normally leads back from the offers to the search.
    bool resumesAtOffers = false;
    int wanted = 0;
    /// Of the talks, or of the wait after giving up.
    int64_t endTime = 0;
    PRACTICE_SAVED(status, given, offers, resumesAtOffers, wanted, endTime)

    void start(World& world) {
        if (!world.scenario.has("trade-offers")) return;
        status = "NGTAT";
        resumesAtOffers = true;
        // Takes the first player in the box, so the box must not be empty in this scenario. He
        // stays there until the talks begin.
        given = {world.club().box.front()};
        for (const PlayerInfo* player :
             world.catalogue.playersWhere([](const PlayerInfo& each) { return each.position == "CP"; })) {
            if (offers.size() < kMostOffers) offers.push_back(player->id);
        }
    }

    /// By how much a player is better than those given: the best of them, plus two for each other.
    int gapTo(const World& world, int playerId) const {
        // With 80 and 70 given, a player of 90 has a gap of 90 - 80 - 2 = 8. For one who is no
        // better the gap is 0, so nothing is ever paid back.
        int best = 0;
        for (const int id : given) best = std::max(best, world.catalogue.player(id).overall);
        return std::max<int>(0, world.catalogue.player(playerId).overall - best - 2 * (std::ssize(given) - 1));
    }
    // A gap of 8 costs 2000 AP. The wanted player must have been chosen first.
    int price(const World& world) const { return kApPerPoint * gapTo(world, wanted); }
};

/// The trade as of now: talks whose time is up have their outcome.
Deal& dealOf(World& world) {
    Deal& deal = world.state<Deal>();
    // Talks with nothing left to pay end in "SUCCESS", the others in "PAYMENT". The new status is
    // stored in the deal, so this happens once.
    if (deal.status == "DOING" && deal.endTime <= world.now())
        deal.status = deal.price(world) > 0 ? "PAYMENT" : "SUCCESS";
    return deal;
}

// Goes through dealOf, so that talks whose time is up are judged by their outcome and not as
// "DOING".
Deal& dealIn(World& world, std::initializer_list<std::string_view> statuses) {
    Deal& deal = dealOf(world);
    if (std::ranges::count(statuses, deal.status) == 0) throw Refusal{"TRADE_STATUS"};
    return deal;
}

JSONNode offerJson(const World& world, const Deal& deal, int playerId) {
    const int gap = deal.gapTo(world, playerId);
    // A gap of 4 is green with a "MAX" of 1000 AP, 5 to 12 is yellow with a "MIN" from 1250 AP,
    // and 13 is red. A gap of 0 is small too, which is why its message is tested first below.
    const bool isSmall = gap <= kSmallGap;
    const bool isTooLarge = gap > kLargestGap;
    return object({{"player", playerJson(world.catalogue.player(playerId))},
                   {"status", isSmall      ? "GREEN"
                              : isTooLarge ? "RED"
                                           : "YELLOW"},
                   {"addPrice", object({{"type", isSmall ? "MAX" : "MIN"}, {"price", gap * kApPerPoint}})},
                   {"tradeMsgCode", gap == 0     ? "MSG4"
                                    : isSmall    ? "MSG1"
                                    : isTooLarge ? "MSG3"
                                                 : "MSG2"}});
}

JSONNode tradeAnswer(World& world) {
    const Deal& deal = dealOf(world);
    // The period goes out in seconds, so 2 hours are 7200, while the start and end times below
    // keep the clock's own unit.
    JSONNode json = object({{"tradeStatus", deal.status}, {"tradePeriod", kTradePeriod / kSecond}});
    if (deal.status == "OK") {
        json.merge(playerBoxJson(world, world.club())).set("teamPlayerBoxLimit", Club::kBoxLimit);
    } else if (deal.status == "SEARCH") {
        json.merge(object({{"supportPlayerTypes", JSONNode::array({"B", "S", "G", "P"})},
                           {"maxPlayerType", "P"},
                           {"restrictionGradeTeamLvInfo", object({{"G", 5}, {"P", kPlatinumLevel}})}}));
    } else if (deal.status == "NGTAT") {
        json.set("tradePlayers", arrayOf(deal.offers, [&](int id) { return offerJson(world, deal, id); }));
    } else {
        const auto given = [&](int id) {
            const PlayerInfo& player = world.catalogue.player(id);
            return simplePlayerJson(player, player.overall);
        };
        // The start isn't saved but derived from the end, so finishing early moves it back as
        // well.
        json.set("tradeNegotiation", object({{"players", arrayOf(deal.given, given)},
                                             {"choicePlayer", playerJson(world.catalogue.player(deal.wanted))},
                                             {"startTime", deal.endTime - kTradePeriod},
                                             {"endTime", deal.endTime},
                                             {"ap", deal.price(world)}}));
    }
    return withTeam(world, json);
}

JSONNode showTrade(World& world, const Request&) {
    Deal& deal = dealOf(world);
    // The flag is read only at the offers, and reading it clears it. It therefore holds the offers
    // for one request, and the next leads back to the search.
    if (deal.status == "NGTAT" && !std::exchange(deal.resumesAtOffers, false)) deal.status = "SEARCH";
    return tradeAnswer(world);
}

// Counts on both sides, so an id given twice needs two such entries in the box.
void checkInBox(const Club& club, const std::vector<int>& ids) {
    for (const int id : ids) {
        if (std::ranges::count(club.box, id) < std::ranges::count(ids, id)) throw Refusal{"NOT_EXIST_TRADE_PLAYER"};
    }
}

JSONNode registerPlayers(World& world, const Request& request) {
    Deal& deal = dealOf(world);
    if (deal.status != "OK") throw Refusal{"ALREADY_REGISTER_TRADE"};
    // In "OK", an end time still to come is the wait after giving up.
    if (deal.endTime > world.now()) throw Refusal{"TRADE_REGISTER_TIME_LIMIT"};
    std::vector<int> ids;
    for (const std::string& id : pennant::split(request.text("playerIds"), ',')) ids.push_back(JSONNode(id).asInt());
    if (ids.empty() || ids.size() > kMostGiven) throw Refusal{"NOT_EXIST_TRADE_REGISTER"};
    checkInBox(world.club(), ids);
    // A fresh deal drops the old offers and times. The players stay in the box, so cancelling the
    // search has nothing to return.
    deal = {.status = "SEARCH", .given = ids};
    return tradeAnswer(world);
}

JSONNode cancelSearch(World& world, const Request&) {
    // "OK" is accepted too, so a repeated cancel passes. The end time is left alone, and a wait
    // goes on.
    dealIn(world, {"OK", "SEARCH", "NGTAT"}).status = "OK";
    return tradeAnswer(world);
}

/// Squads are small, so the club also offers its players of lower grades and those who can cover the position.
JSONNode search(World& world, const Request& request) {
    Deal& deal = dealIn(world, {"SEARCH", "NGTAT"});
    const std::string position = request.text("playerPos");
    // A position not in kFieldPositions gives an index past the end, and is then compared by name
    // and not by fielding.
    const auto field = std::ranges::find(kFieldPositions, position) - kFieldPositions.begin();
    // The place in "BSGP" ranks the grades: asking for "G", at 2, also finds "B" at 0 and "S" at
    // 1.
    const auto rank = [](const std::string& grade) { return std::string_view("BSGP").find(grade); };
    const auto found = world.catalogue.playersWhere([&](const PlayerInfo& player) {
        const bool plays =
            field < std::ssize(kFieldPositions) ? player.fielding[field] > 0 : player.position == position;
        return plays && player.teamCode == request.text("teamCode") &&
               rank(player.grade()) <= rank(request.text("playerType"));
    });
    // Refused before the deal is touched, so earlier offers stay.
    if (found.empty()) throw Refusal{"NOT_EXIST_TRADE_PLAYER_SEARCH"};
    deal.status = "NGTAT";
    deal.offers.clear();
    for (std::size_t i = 0; i < std::min(found.size(), kMostOffers); ++i) deal.offers.push_back(found[i]->id);
    return tradeAnswer(world);
}

JSONNode negotiate(World& world, const Request& request) {
    Deal& deal = dealIn(world, {"NGTAT"});
    Club& club = world.club();
    const int wanted = request.number("playerId");
    if (std::ranges::count(deal.offers, wanted) == 0 || deal.gapTo(world, wanted) > kLargestGap)
        throw Refusal{"NOT_EXIST_TRADE_PLAYER"};
    // Checked again, because the box may have changed since the registration, and the erasing
    // below relies on finding each player.
    checkInBox(club, deal.given);
    // Removes one entry for each id given, not all that are equal to it.
    for (const int id : deal.given) club.box.erase(std::ranges::find(club.box, id));
    deal.status = "DOING";
    deal.wanted = wanted;
    deal.endTime = world.now() + kTradePeriod;
    return tradeAnswer(world);
}

int cashToFinish(World& world) {
    // One cash, and one more for each full ten minutes left: 2 hours cost 13, the last 9 minutes
    // 1.
    return static_cast<int>(1 + (dealIn(world, {"DOING"}).endTime - world.now()) / (10 * kMinute));
}

JSONNode finishNow(World& world, const Request&) {
    // The price is worked out first, and that refuses a deal that isn't "DOING" before anything is
    // paid.
    world.club().pay("CASH", cashToFinish(world));
    // An end time equal to now counts as reached in dealOf, so the answer already shows the
    // outcome.
    dealOf(world).endTime = world.now();
    return tradeAnswer(world);
}

JSONNode takePlayer(World& world, const Request&) {
    Deal& deal = dealIn(world, {"SUCCESS", "PAYMENT"});
    Club& club = world.club();
    if (club.find(deal.wanted)) throw Refusal{"DUPLICATE_PLAYER"};
    if (std::ssize(club.box) >= Club::kBoxLimit) throw Refusal{"EXCEED_PLAYER_BOX_LIMIT"};
    // The price is 0 after "SUCCESS". Both refusals come earlier, so a full box costs nothing and
    // leaves the deal open.
    club.pay("AP", deal.price(world));
    club.box.push_back(deal.wanted);
    world.tally("trade.signed");
    // Clears the end time too, so the next trade can be registered at once. The players given
    // aren't returned.
    deal = {};
    return tradeAnswer(world);
}

JSONNode callOff(World& world, int64_t wait) {
    Deal& deal = dealIn(world, {"SUCCESS", "PAYMENT"});
    // Must come before the deal is replaced, which empties the list. Only the new end time is set
    // then, and it delays the next registration.
    std::ranges::copy(deal.given, std::back_inserter(world.club().box));
    deal = {.endTime = world.now() + wait};
    return tradeAnswer(world);
}

}  // namespace

void addTradeRoutes(Routes& routes) {
    routes.get("/trade/process", showTrade);
    routes.post("/trade/register", registerPlayers);
    routes.post("/trade/invalid", cancelSearch);
    routes.get("/trade/search", search);
    routes.post("/trade/negotiation/start", negotiate);
    routes.get("/trade/now/complete/cash", [](World& world, const Request&) {
        return object({{"cash", cashToFinish(world)}});
    });
    routes.post("/trade/now/complete", finishNow);
    routes.post("/trade/scout", takePlayer);
    // The two ways of calling off differ only in the wait: two hours here, none when forced.
    routes.post("/trade/scout/cancle", [](World& world, const Request&) { return callOff(world, kTradePeriod); });
    routes.post("/trade/scout/forceCancle", [](World& world, const Request&) { return callOff(world, 0); });
    routes.contribute("scoutInfo", [](World& world, JSONNode& info) {
        const Deal& deal = dealOf(world);
        // Offers left behind are a search to the lobby.
        info.merge(object({{"tradeStatus", deal.status == "NGTAT" ? "SEARCH" : deal.status},
                           {"tradeRegCnt", deal.given.size()},
                           {"tradeEndTime", deal.endTime},
                           {"tradeNowEndTime", deal.endTime}}));
    });
    routes.variant("trade-offers");
}

}  // namespace practice
