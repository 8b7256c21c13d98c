#include "practice/world/LiveCards.h"

namespace practice {
namespace {

JSONNode liveMain(World& world, const Request&) {
    liveCollection(world);
    return liveAnswer(world);
}

}  // namespace

void addLiveMainRoutes(Routes& routes) {
    routes.get("/live/main", liveMain);
    routes.get("/modeSelect", [](World& world, const Request&) { return world.complete("modeSelect"); });
}

}  // namespace practice
