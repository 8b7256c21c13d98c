/*
 * Shows the user's live line-up and its substitutes and saves a new line-up. All three handlers
 * work on the LiveCollection in the world's state, which holds both the owned copies and the
 * roster. A save checks the whole request before it writes, so a refusal leaves the old roster in
 * place.
 */
#include <set>

#include "practice/world/LiveRankings.h"
#include "practice/world/LiveSchedule.h"

namespace practice {
namespace {

JSONNode roster(World& world, const Request&) {
    const LiveLineUp& lineUp = liveCollection(world).roster;
    const int today = liveDay(world);
    JSONNode injuries = JSONNode::array();
    for (const PlayerInfo* player : livePlayers(world)) {
        if (isInjured(world, *player, today)) injuries.push(object({{"personId", player->id}}));
    }
    JSONNode cards = cardListWithStatsJson(world, cardsOf(world, lineUp));
    cards.set("roster", lineUpJson(lineUp));
    return liveAnswer(world, object({{"teamRoster", cards},
                                     {"schedules", scheduleJson(world, today)},
                                     {"injuries", injuries},
                                     {"maxCost", kLiveMaxCost}}));
}

JSONNode substitutes(World& world, const Request&) {
    std::vector<LiveCard> cards;
    // Each card id is listed once, however many copies are owned, and cards already in the line-up
    // are not left out.
    for (const auto& [cardId, copies] : liveCollection(world).copies) cards.push_back(liveCard(world, cardId));
    return liveAnswer(world, object({{"substitutePlayers", cardListJson(cards)}}));
}

JSONNode saveRoster(World& world, const Request& request) {
    LiveCollection& collection = liveCollection(world);
    if (isRosterLocked(world)) throw Refusal{"ALREADY_LOCKED_LIVE_ROSTER"};
    const LiveLineUp lineUp = lineUpOf(request);
    std::set<int> players;
    int cost = 0;
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        if (!collection.copies.contains(lineUp[slot])) throw Refusal{"INVALID_LIVE_ROSTER"};
        const PlayerInfo& player = *liveCard(world, lineUp[slot]).player;
        cost += player.cost();
        // The set refuses two different cards of the same player. The cost is a running total, so
        // the first slot that takes it past the limit ends the check.
        if (!fitsLiveSlot(player, slot) || !players.insert(player.id).second || cost > kLiveMaxCost) {
            throw Refusal{"INVALID_LIVE_ROSTER"};
        }
    }
    // The days that have been played keep the line-up that played them.
    const int firstDay = std::max(world.state<LiveEarnings>().firstDay, firstLiveDay(world));
    // The results are dropped, so these calls are made for their effect, and they must run while
    // the old roster is still in place. With firstDay 10 and today 13 they cover days 10, 11 and
    // 12, but not today.
    for (int day = firstDay; day < liveDay(world); ++day) lineUpOn(world, day);
    collection.roster = lineUp;
    return liveAnswer(world);
}

}  // namespace

void addLiveRosterRoutes(Routes& routes) {
    routes.get("/live/roster", roster);
    routes.post("/live/roster", saveRoster);
    routes.get("/live/roster/substitutes", substitutes);
}

}  // namespace practice
