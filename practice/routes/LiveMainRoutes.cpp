#include "practice/world/Answers.h"

namespace practice {
namespace {

JSONNode liveMain(World& world, const Request&) {
    if (!world.scenario.isEstablished()) throw Refusal{"NOT_CREATE_LIVE_TEAM_ROSTER"};
    const int today = dateId(world.now());
    return withTeam(world, object({{"liveYear", today / 10'000},
                                   {"liveDateId", today},
                                   {"liveRecentDateId", dateId(world.now() - kDay)}}));
}

}  // namespace

void addLiveMainRoutes(Routes& routes) {
    routes.get("/live/main", liveMain);
    routes.get("/modeSelect", [](World& world, const Request&) { return world.complete("modeSelect"); });
}

}  // namespace practice
