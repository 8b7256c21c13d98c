/*
 * Sells packs of live cards and trades LP for AP once a live day. The fixed table kPacks describes
 * the goods, while LiveShop saves what has been bought and when each limit ends. Handlers reach
 * that state through shopOf, which first drops the limits that have run out, so code after it can
 * trust the counts it finds. A purchase goes from payFor, which refuses or charges, to playersOf,
 * which narrows the players, and then to openLivePack. Each answer is built by shopAnswer, so it
 * carries the purchases as they stand after the request.
 */
#include "practice/world/LiveCards.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {
namespace {

constexpr int kExchangeLp = 1000;
constexpr int kExchangeAp = 5000;
constexpr int kSaleDays = 3;

enum class Pool { League, Batters, OwnClub, TodaysStarters };

struct Pack {
    int id;
    const char* name;
    const char* art;
    const char* blurb;
    int cards = 5;
    /// The lowest grade of the last card, as an index into kLiveGrades.
    int floor = 0;
    Pool pool = Pool::League;
    int lp = 0;
    int cash = 0;
    /// The pack is free once in so many hours.
    int freeEveryHours = 0;
    /// Purchases a day; 0 for any number.
    int dailyLimit = 0;
    bool isTimedSale = false;

    bool isSpecial() const { return id >= 200; }
};

// No pack has both freeEveryHours and dailyLimit: the two rules share one Purchases entry per pack
// and would overwrite each other. A price of 0 means that the currency is not accepted, and ids
// from 200 are listed among the specials.
constexpr Pack kPacks[] = {
    {.id = 101,
     .name = "Daily Pack",
     .art = "daily",
     .blurb = "3 cards,\nfree every 8 hours",
     .cards = 3,
     .lp = 300,
     .freeEveryHours = 8},
    {.id = 102, .name = "Bronze Pack", .art = "bronze", .blurb = "5 cards from the\nwhole league", .lp = 500},
    {.id = 103,
     .name = "Silver Pack",
     .art = "silver",
     .blurb = "5 cards, one of them\nsilver or better",
     .floor = 1,
     .lp = 1500,
     .cash = 30},
    {.id = 104,
     .name = "Gold Pack",
     .art = "gold",
     .blurb = "5 cards, one of them\ngold or better",
     .floor = 2,
     .cash = 80},
    {.id = 201,
     .name = "Starters Pack",
     .art = "starters",
     .blurb = "2 of today's\nstarting pitchers",
     .cards = 2,
     .pool = Pool::TodaysStarters,
     .freeEveryHours = 24},
    {.id = 202,
     .name = "My Club Pack",
     .art = "club",
     .blurb = "4 cards of your own\nclub's players",
     .cards = 4,
     .pool = Pool::OwnClub,
     .lp = 1200,
     .dailyLimit = 2},
    {.id = 203,
     .name = "Sluggers Pack",
     .art = "sluggers",
     .blurb = "5 batters, one of them\nsilver or better",
     .floor = 1,
     .pool = Pool::Batters,
     .lp = 2000,
     .cash = 40,
     .isTimedSale = true},
    {.id = 204,
     .name = "Platinum Pack",
     .art = "platinum",
     .blurb = "5 cards, one of them\nplatinum",
     .floor = 3,
     .cash = 250,
     .dailyLimit = 1},
};

// For a free pack, resetDate is when it is free again. For a pack with a daily limit, it is the
// start of the next live day, when the count lapses.
struct Purchases {
    int count = 0;
    int64_t resetDate = 0;
    PRACTICE_SAVED(count, resetDate)
};

struct LiveShop {
    static constexpr auto kName = "liveShop";
    /// By pack id.
    std::map<int, Purchases> purchases;
    // 0 while the exchange is open to the user, otherwise the moment it opens again.
    int64_t exchangeResetDate = 0;
    PRACTICE_SAVED(purchases, exchangeResetDate)

    void start(World&) {}
};

/// The shop with the daily limits that have run out forgotten.
LiveShop& shopOf(World& world) {
    LiveShop& shop = world.state<LiveShop>();
    for (const Pack& pack : kPacks) {
        const auto bought = shop.purchases.find(pack.id);
        // Entries of free packs stay after their date has passed, since payFor compares that date
        // with the clock itself. The loop walks kPacks and not the map, so erasing here upsets no
        // iterator.
        if (pack.dailyLimit > 0 && bought != shop.purchases.end() && bought->second.resetDate <= world.now()) {
            shop.purchases.erase(bought);
        }
    }
    if (shop.exchangeResetDate <= world.now()) shop.exchangeResetDate = 0;
    return shop;
}

int64_t tomorrow(World& world) {
    return liveDayStart(world, liveDay(world) + 1);
}

JSONNode packJson(World& world, const Pack& pack) {
    constexpr const char* kGradeNames[] = {"bronze", "silver", "gold", "platinum"};
    const std::string details = fmt::format(
        "@{{B}}{} cards@{{}}\nThe last is {} or better.\n\n@{{B}}Odds for each card@{{}}\n"
        "Bronze 62%\nSilver 24%\nGold 10%\nPlatinum 4%",
        pack.cards, kGradeNames[pack.floor]);
    JSONNode json = object({{"itemId", pack.id},
                            {"name", pack.name},
                            {"descr", pack.blurb},
                            {"descr2", details},
                            {"imgPath", fmt::format("server/Live/images/card/pack_{}.png", pack.art)},
                            {"lp", pack.lp},
                            {"cash", pack.cash},
                            {"freeCooltime", pack.freeEveryHours * kHour / kSecond},
                            {"maxBuyCnt", pack.dailyLimit > 0 ? JSONNode(pack.dailyLimit) : nullptr}});
    if (pack.lp > 0) json.set("paymentType", "LP");
    // A pack with both prices gets a null paymentType, one with a single price names that
    // currency, and one with neither, such as 201, has no such member.
    if (pack.cash > 0) json.set("paymentType", pack.lp > 0 ? nullptr : JSONNode("CASH"));
    if (pack.pool == Pool::TodaysStarters) json.set("itemAttrCode", "LIVE_PIT_PROB_PLAYER");
    // Sales run in blocks of kSaleDays counted from day 0, and the end is the start of the next
    // block. On day 7 that is (7 / 3 + 1) * 3 = day 9, and on day 9 it is day 12.
    if (pack.isTimedSale) json.set("endDate", liveDayStart(world, (liveDay(world) / kSaleDays + 1) * kSaleDays));
    return json;
}

JSONNode shopAnswer(World& world, JSONNode members = object()) {
    const LiveShop& shop = shopOf(world);
    const auto purchasesJson = [](const auto& entry) {
        return object({{"itemId", entry.first}, {"buyCnt", entry.second.count}, {"resetDate", entry.second.resetDate}});
    };
    members.set("teamItemAttrs", arrayOf(shop.purchases, purchasesJson));
    members.set("exchangeInfo",
                object({{"lp", kExchangeLp}, {"ap", kExchangeAp}, {"resetDate", shop.exchangeResetDate}}));
    return liveAnswer(world, std::move(members));
}

JSONNode shop(World& world, const Request&) {
    JSONNode specials, cardPacks;
    for (const Pack& pack : kPacks) (pack.isSpecial() ? specials : cardPacks).push(packJson(world, pack));
    return shopAnswer(world,
                      object({{"liveItems", object({{"LIVE_SPECIAL", specials}, {"LIVE_CARD_PACK", cardPacks}})}}));
}

// Turns a pool into a test on players. League gives an empty function, which must be checked
// before it is called. The others may hold references to the world or its games, so the result is
// meant to be used at once, as buy does, and not stored.
std::function<bool(const PlayerInfo&)> playersOf(World& world, Pool pool) {
    if (pool == Pool::League) return {};
    if (pool == Pool::Batters) return std::not_fn(&PlayerInfo::isPitcher);
    if (pool == Pool::OwnClub) return [&](const PlayerInfo& player) { return player.teamCode == world.club().code; };
    return [&games = gamesOn(world, liveDay(world))](const PlayerInfo& player) {
        const auto starts = [&](const LiveGame& g) {
            return g.home.starterId == player.id || g.away.starterId == player.id;
        };
        // On a day without games there are no named starters, so any player whose position is SP
        // will do.
        return games.empty() ? player.position == "SP" : std::ranges::any_of(games, starts);
    };
}

void payFor(World& world, const Pack& pack, const std::string& currency) {
    std::map<int, Purchases>& purchases = shopOf(world).purchases;
    const Purchases before = purchases.contains(pack.id) ? purchases.at(pack.id) : Purchases();
    // An empty currency asks for the free pack. During the wait a pack with a price, such as 101
    // at 300 LP, can still be bought by naming the currency, and that purchase leaves the free
    // date alone.
    if (currency.empty() && pack.freeEveryHours > 0) {
        if (before.resetDate > world.now()) throw Refusal{"CANNOT_BUY_ITEM_COOLTIME"};
        purchases[pack.id] = {1, world.now() + pack.freeEveryHours * kHour};
        return;
    }
    // An unknown currency, one the pack has no price in, and an empty one for a pack that is never
    // free all end as price 0 and are refused.
    const int price = currency == "LP" ? pack.lp : currency == "CASH" ? pack.cash : 0;
    if (price == 0) throw Refusal{"INVALID_PAYMENT_TYPE"};
    if (pack.dailyLimit > 0 && before.count >= pack.dailyLimit) throw Refusal{"CANNOT_BUY_ITEM_COOLTIME"};
    // Payment comes after the checks and before the count, so a refusal thrown by pay uses up none
    // of the daily limit.
    world.club().pay(currency, price);
    if (pack.dailyLimit > 0) purchases[pack.id] = {before.count + 1, tomorrow(world)};
}

JSONNode buy(World& world, const Request& request) {
    const auto* pack = std::ranges::find(kPacks, request.number("itemId"), &Pack::id);
    if (pack == std::end(kPacks)) throw Refusal{"CANNOT_BUY_ITEM_SELLING_TIME"};
    payFor(world, *pack, request.text("paymentType"));
    // The pack is paid for by now, so anything that can refuse the purchase belongs in payFor or
    // before it.
    const JSONNode cards = openLivePack(world, pack->cards, pack->floor, playersOf(world, pack->pool));
    return shopAnswer(world, object({{"item", packJson(world, *pack)}, {"result", cards}}));
}

JSONNode exchange(World& world, const Request&) {
    LiveShop& shop = shopOf(world);
    // Testing against 0 is enough because shopOf has just cleared a date that has passed.
    if (shop.exchangeResetDate != 0) throw Refusal{"ALREADY_EXCHANGE_LP"};
    world.club().pay("LP", kExchangeLp);
    world.club().ap += kExchangeAp;
    shop.exchangeResetDate = tomorrow(world);
    return shopAnswer(world);
}

}  // namespace

void addLiveShopRoutes(Routes& routes) {
    routes.get("/live/shop", shop);
    routes.post("/live/items/{itemId}/buy", buy);
    routes.post("/live/shop/exchange", exchange);
}

}  // namespace practice
