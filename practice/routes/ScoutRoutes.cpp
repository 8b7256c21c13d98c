#include "practice/world/World.h"

namespace practice {

/// The draft, the market and the trade each contribute their state to "scoutInfo".
void addScoutRoutes(Routes& routes) {
    routes.get("/scout", [](World& world, const Request&) { return world.complete("scoutInfo"); });
    routes.contribute("mainInfo",
                      [](World& world, JSONNode& lobby) { lobby.set("scoutInfo", world.complete("scoutInfo")); });
    // The device has not yet shown the openings of the trade and the market.
    routes.variant("first-scouting");
}

}  // namespace practice
