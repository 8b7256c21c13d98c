/*
 * Refills the energy and ticket gauges, either with an item of the club or with a full charge paid
 * in gems. The lobby's offers and the price query read the same counter in Charges that charge
 * raises, so the price shown is the price taken. Both ways of refilling end in refill, which does
 * the change to the gauge.
 */
#include <algorithm>

#include "practice/world/Answers.h"

namespace practice {
namespace {

constexpr int kFirstPrice = 10;

struct RefillItem {
    std::string_view code;
    std::string_view gauge;
    /// 0 fills the gauge.
    int amount;
};
constexpr RefillItem kItems[] = {
    {"ENERGY_5", "ENERGY", 5}, {"ENERGY_FULL", "ENERGY", 0}, {"TICKET_1", "TICKET", 1}, {"TICKET_FULL", "TICKET", 0}};

/// The day's full charges by gauge: each makes the next dearer.
struct Charges {
    static constexpr auto kName = "charges";
    int day = 0;
    std::map<std::string, int> counts;
    PRACTICE_SAVED(day, counts)

    void start(World&) {}
};

// Starts a fresh count when the saved day is not today, which drops the counts of both gauges. A
// gauge without an entry begins at 0. The result is a reference into the state, so charge can
// raise it in place.
int& chargesToday(World& world, const std::string& gauge) {
    Charges& charges = world.state<Charges>();
    if (charges.day != world.today()) charges = {.day = world.today()};
    return charges.counts[gauge];
}

int chargePrice(World& world, const std::string& gauge) {
    // The first charge of the day costs 10, the second 20, the third 30, counted separately for
    // each gauge.
    return kFirstPrice * (1 + chargesToday(world, gauge));
}

JSONNode chargeJson(World& world, const std::string& gauge) {
    return object({{"chargeConsumeCash", chargePrice(world, gauge)}, {"resetDate", (world.today() + 1) * kDay}});
}

/// The club's own items while it has any, and otherwise the full charge.
JSONNode offerJson(World& world, const std::string& gauge) {
    JSONNode items = JSONNode::array(), owned = object();
    for (const RefillItem& item : kItems) {
        if (item.gauge != gauge) continue;
        const std::string code(item.code);
        items.push(itemJson(world.catalogue.item(code)));
        // The items list holds each kind that fits the gauge, while ownItems holds those in stock
        // alone; isFullCharge follows from ownItems being empty.
        if (const int count = world.club().items[code]; count > 0) owned.set(code, count);
    }
    return chargeJson(world, gauge)
        .merge(object({{"isFullCharge", owned.empty()}, {"items", items}, {"ownItems", owned}}));
}

JSONNode refill(World& world, std::string_view name, int amount) {
    Gauge& gauge = name == "TICKET" ? world.club().tickets : world.club().energy;
    // A positive amount is added without regard to the maximum. A full charge raises the gauge to
    // its maximum but never lowers it: a value of 12 with a maximum of 10 stays 12.
    gauge.value = amount > 0 ? gauge.value + amount : std::max(gauge.value, gauge.maximumAt(world.now()));
    return withTeam(world, object({{"result", true}}));
}

JSONNode charge(World& world, const Request& request) {
    const std::string gauge = request.text("chargeType");
    world.club().pay("CASH", chargePrice(world, gauge));
    // Raised after the payment; the other way round, the user would pay the next charge's price.
    ++chargesToday(world, gauge);
    return refill(world, gauge, 0);
}

JSONNode useItem(World& world, const Request& request) {
    const std::string code = request.text("code");
    const RefillItem* item = std::ranges::find(kItems, code, &RefillItem::code);
    if (item == std::end(kItems) || world.club().items[code] < 1) throw Refusal{"NOT_EXIST_ITEM"};
    --world.club().items[code];
    return refill(world, item->gauge, item->amount);
}

}  // namespace

void addRefillRoutes(Routes& routes) {
    routes.post("/teams/full/charge", charge);
    routes.post("/teams/full/charge/refresh",
                [](World& world, const Request& request) { return chargeJson(world, request.text("chargeType")); });
    routes.post("/teams/@me/inventory/{code}", useItem);
    routes.contribute("refill.energy",
                      [](World& world, JSONNode& params) { params.merge(offerJson(world, "ENERGY")); });
    routes.contribute("refill.ticket",
                      [](World& world, JSONNode& params) { params.merge(offerJson(world, "TICKET")); });
    routes.variant("drained");
}

}  // namespace practice
