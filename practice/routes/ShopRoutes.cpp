/*
 * Serves the shop from one fixed table of offers: the catalogue lists it by tab, and a purchase
 * finds an offer by id, checks that it can be bought, takes the payment and delivers. Whether an
 * offer is buyable is worked out on each request from the club's gauges and the saved day of the
 * last purchase, so the catalogue, the purchase and the lobby's badges agree. The check comes
 * before the payment, and the payment before the delivery. Skills are drawn at random by grade,
 * while the other goods change the club directly.
 */
#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Reward.h"

namespace practice {
namespace {

enum class Goods { Ap, Item, EnergyLimit, TicketLimit, Skills };

// The table below fills these fields by position, so their order matters, and a new one with a
// default belongs at the end.
struct Offer {
    int id;
    Goods goods;
    /// Names the picture. An item's is its code, and that of skills ends in their grade.
    std::string code;
    const char* name;
    const char* description;
    /// AP, items, days or skills.
    int amount;
    std::string currency;
    int price;
    std::string badge = {};
    /// What is paid while the badge is "sale".
    int salePrice = 0;
    bool isDaily = false;
};

using enum Goods;

// Ids must be unique, because a purchase takes the first match and its day is saved under the id.
// A "sale" badge needs a sale price as well, since that is then what is paid: offer 104 costs 70
// and not 100.
const Offer kOffers[] = {
    {101, Ap, "AP_1", "Pocket Change", "5,000 AP", 5000, "CASH", 10},
    {102, Ap, "AP_2", "Gate Receipts", "16,000 AP", 16000, "CASH", 30},
    {103, Ap, "AP_3", "Sell-out Crowd", "28,000 AP", 28000, "CASH", 50, "hit"},
    {104, Ap, "AP_4", "Shirt Sponsor", "60,000 AP", 60000, "CASH", 100, "sale", 70},
    {105, Ap, "AP_5", "Broadcast Deal", "190,000 AP", 190000, "CASH", 300},
    {106, Ap, "AP_6", "Owner's Vault", "350,000 AP", 350000, "CASH", 500, "best"},
    {107, Ap, "AP_GIFT", "Daily Bonus", "8,000 AP, once a day", 8000, "BP", 200, "event", 0, true},
    {108, Ap, "AP_SWAP", "Points Exchange", "20,000 AP", 20000, "BP", 2000},

    {201, Item, "ENERGY_5", "Energy Drink", "Restores 5 energy", 1, "BP", 400},
    {202, Item, "ENERGY_FULL", "Energy Crate", "Restores all energy", 1, "CASH", 20, "hit"},
    {203, Item, "TICKET_1", "Ladder Ticket", "Restores 1 ticket", 1, "BP", 400},
    {204, Item, "TICKET_FULL", "Ticket Book", "Restores all tickets", 1, "CASH", 20},
    {205, EnergyLimit, "ENERGY_LIMIT", "Fitness Camp", "+10 energy limit for 7 days", 7, "CASH", 60, "new"},
    {206, TicketLimit, "TICKET_LIMIT", "Season Pass", "+5 ticket limit for 7 days", 7, "CASH", 60},
    {207, Item, "BOOST_BATTING", "Batting Boosts", "For 5 matches", 5, "BP", 900},
    {208, Item, "BOOST_PITCHING", "Pitching Boosts", "For 5 matches", 5, "BP", 900},

    {301, Skills, "SKILL_1", "Bronze Skill", "1 bronze skill", 1, "BP", 500},
    {302, Skills, "SKILL_2", "Silver Skill", "1 silver skill", 1, "BP", 1500},
    {303, Skills, "SKILL_3", "Gold Skill", "1 gold skill", 1, "CASH", 80, "sale", 60},
    {304, Skills, "SKILL_GIFT_2", "Daily Lesson", "1 silver skill, once a day", 1, "BP", 600, "event", 0, true},
    {305, Skills, "SKILL_SET_1", "Bronze Set", "5 bronze skills", 5, "BP", 2200},
    {306, Skills, "SKILL_SET_2", "Silver Set", "5 silver skills", 5, "CASH", 120, "hit"},
    {307, Skills, "SKILL_SET_3", "Gold Set", "5 gold skills", 5, "CASH", 350},
    {308, Skills, "SKILL_BOOK_3", "Master Class", "10 gold skills", 10, "CASH", 650, "best"},
};

// A day is noted for each offer bought, but read only for the daily ones. Nothing has to be set at
// the start, as an offer without an entry reads as day 0.
struct Purchases {
    static constexpr auto kName = "shop";
    /// By item id.
    std::map<int, int> lastDay;
    PRACTICE_SAVED(lastDay)

    void start(World&) {}
};

const char* tabOf(const Offer& offer) {
    return offer.goods == Ap ? "AP" : offer.goods == Skills ? "SKILL" : "TEAM";
}

// Only meant for the two limit offers: whatever isn't EnergyLimit gets the gauge of the tickets.
Gauge& gaugeOf(World& world, const Offer& offer) {
    return offer.goods == EnergyLimit ? world.club().energy : world.club().tickets;
}

bool isBuyable(World& world, const Offer& offer) {
    // A limit can't be extended again while its last extension runs, so periods don't add up.
    if (offer.goods == EnergyLimit || offer.goods == TicketLimit)
        return gaugeOf(world, offer).extendedUntil <= world.now();
    return !offer.isDaily || world.state<Purchases>().lastDay[offer.id] != world.today();
}

JSONNode offerJson(World& world, const Offer& offer) {
    // The goods pick the key of the amount, and the currency that of the price: offer 107 has "ap"
    // 8000 and "bp" 200.
    JSONNode json = object({{"itemId", offer.id},
                            {"itemAttrCode", offer.code},
                            {"itemType", tabOf(offer)},
                            {"name", offer.name},
                            {"descr", offer.description},
                            {"imgPath", "server/shop/" + offer.code + ".png"},
                            {offer.goods == Ap ? "ap" : "cnt", offer.amount},
                            {"paymentType", offer.currency},
                            {offer.currency == "BP" ? "bp" : "cash", offer.price},
                            {"saleVal", offer.salePrice},
                            {"buyable", isBuyable(world, offer)}});
    // The badge's own name is the key, so a "hit" offer gets "hit" set to true. An empty badge
    // must not become a key.
    if (!offer.badge.empty()) json.set(offer.badge, true);
    return json;
}

JSONNode catalogue(World& world, const Request&) {
    // The map sorts the tabs by name, while the offers within each keep the table's order.
    std::map<std::string, std::vector<JSONNode>> tabs;
    for (const Offer& offer : kOffers) tabs[tabOf(offer)].push_back(offerJson(world, offer));
    JSONNode items = object();
    for (const auto& [tab, offers] : tabs) items.set(tab, arrayOf(offers));
    return withTeam(world, object({{"items", items}}));
}

std::vector<std::string> drawSkills(World& world, const Offer& offer) {
    std::vector<std::string> pool;
    for (const SkillInfo& skill : world.catalogue.skills) {
        // The last character is the grade, so "SKILL_SET_2" draws from grade 2. A code for skills
        // must therefore end in a single digit.
        if (skill.grade == offer.code.back() - '0') pool.push_back(skill.code);
    }
    Random random = world.draw();
    std::vector<std::string> drawn(offer.amount);
    // Each pick is from the whole pool, so a set of five may hold the same skill more than once.
    std::ranges::generate(drawn, [&] { return random.pick(pool); });
    return drawn;
}

/// Gives the answer's "result".
JSONNode deliver(World& world, const Offer& offer) {
    switch (offer.goods) {
        case Ap: world.club().ap += offer.amount; break;
        case Item: world.club().items[offer.code] += offer.amount; break;
        case EnergyLimit:
        // The amount counts days here, so 7 puts the end a week from now. It replaces the old end,
        // which isBuyable has found to be over.
        case TicketLimit: gaugeOf(world, offer).extendedUntil = world.now() + offer.amount * kDay; break;
        case Skills: return grant(world, {.skills = drawSkills(world, offer)})["skillBundle"];
    }
    return object();
}

JSONNode buy(World& world, const Request& request) {
    const Offer* offer = std::ranges::find(kOffers, request.number("itemId"), &Offer::id);
    if (offer == std::end(kOffers)) throw Refusal{"NOT_EXIST_ITEM"};
    if (!isBuyable(world, *offer)) throw Refusal{"EXCEED_MAX_TEAM_ITEM_CNT"};
    // Both refusals come before the payment, so they cost nothing.
    world.club().pay(offer->currency, offer->badge == "sale" ? offer->salePrice : offer->price);
    world.state<Purchases>().lastDay[offer->id] = world.today();
    // Delivered before the answer is put together, so that a limit or a daily offer already shows
    // there as no longer buyable.
    const JSONNode result = deliver(world, *offer);
    return withTeam(
        world, object({{"item", offerJson(world, *offer)}, {"itemResultType", tabOf(*offer)}, {"result", result}}));
}

void addBadges(World& world, JSONNode& lobby) {
    // A badge goes out once none of its offers can be bought: "event" stays lit until both 107 and
    // 304 have been bought today.
    for (const auto& [key, badge] :
         {std::pair{"shopNewBadge", "new"}, {"shopSaleBadge", "sale"}, {"shopEventBadge", "event"}}) {
        const auto wearsIt = [&world, wanted = badge](const Offer& offer) {
            return offer.badge == wanted && isBuyable(world, offer);
        };
        lobby.set(key, std::ranges::any_of(kOffers, wearsIt));
    }
}

}  // namespace

void addShopRoutes(Routes& routes) {
    routes.get("/shop", catalogue);
    routes.post("/items/{itemId}/buy", buy);
    routes.contribute("mainInfo", addBadges);
}

}  // namespace practice
