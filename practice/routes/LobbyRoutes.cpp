#include "practice/world/World.h"

namespace practice {
namespace {

/// The summaries, badges and attendance flags come from the features that own them.
JSONNode lobby(World& world, const Request&) {
    return world.complete("mainInfo");
}

void addNotice(World& world, JSONNode& summary) {
    const char* notice =
        world.scenario.isEstablished() ? "Double experience all weekend" : "Welcome to the front office";
    summary.set("notice", object({{"noticeType", "NOTICE"}, {"notice", notice}}));
}

}  // namespace

void addLobbyRoutes(Routes& routes) {
    routes.contribute("mainInfo", addNotice);
    routes.get("/main", lobby);
}

}  // namespace practice
