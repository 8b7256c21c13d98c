/*
 * Gives a user the first live cards and answers questions about single players. The starter pack
 * offers candidates for each slot, and saving it checks the picks against the same candidates
 * before they become the roster and the first owned copies. The remaining routes only look up a
 * player and describe the card, the statistics or the games.
 */
#include <algorithm>

#include "practice/world/LiveCards.h"

namespace practice {
namespace {

JSONNode starterPack(World& world, const Request&) {
    const auto candidates = starterCandidates(world);
    JSONNode offers = object();
    JSONNode cards = JSONNode::array();
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        // The offers hold ids alone; the full cards go into one flat list that the client can
        // match by id.
        offers.set(kLiveSlotKeys[slot], arrayOf(candidates[slot], [](const LiveCard& card) { return card.id(); }));
        for (const LiveCard& card : candidates[slot]) cards.push(liveCardJson(card));
    }
    return object({{"starterPack", offers}, {"players", cards}});
}

JSONNode saveStarterPack(World& world, const Request& request) {
    LiveCollection& collection = world.state<LiveCollection>();
    const LiveLineUp picks = lineUpOf(request);
    // Worked out again instead of being remembered from the offer, so starterCandidates has to
    // give the same cards in both calls.
    const auto candidates = starterCandidates(world);
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        // A pick must come from its own slot's candidates; a card offered for another slot does
        // not count.
        const bool wasOffered = std::ranges::count(candidates[slot], picks[slot], &LiveCard::id) > 0;
        // Refuses a second starter pack as well. Nothing is stored until every slot has passed.
        if (!wasOffered || collection.hasRoster()) throw Refusal{"INVALID_LIVE_STARTER_PACK"};
    }
    collection.roster = picks;
    // The roster only names cards; owning them is recorded here, where a card not yet in the map
    // starts from zero.
    for (const int64_t cardId : picks) ++collection.copies[cardId];
    return liveAnswer(world);
}

JSONNode card(World& world, const Request& request) {
    const LiveCard card{&livePlayer(world, request.number("id")), request.text("grade")};
    // The grade is free text from the address, so the card's id is looked up again and must lead
    // back to the same grade.
    if (card.grade.empty() || liveCard(world, card.id()).grade != card.grade) throw Refusal{"NOT_EXIST_PLAYER"};
    return obtainedCardJson(card);
}

JSONNode stats(World& world, const Request& request) {
    return liveAnswer(world, object({{"playerStat", playerStatJson(world, livePlayer(world, request.number("id")))}}));
}

JSONNode report(World& world, const Request& request) {
    const PlayerInfo& player = livePlayer(world, request.number("id"));
    const auto gameJson = [&](const LiveBoxScore& game) {
        JSONNode json = object({{"kdxPlayerId", player.id},
                                {"dateId", liveDateId(game.day)},
                                {"gameNo", game.gameNo},
                                {"playerPos", livePosition(player)},
                                {"lp", game.points}});
        // The counts become fields of the game itself, next to "lp", not a nested object.
        for (const auto& [key, count] : game.counts) json.set(key, count);
        return json;
    };
    return object({{"gameStats", arrayOf(boxScoresSince(world, player, firstLiveDay(world)), gameJson)},
                   {"statPoints", statPointsJson()}});
}

}  // namespace

void addLiveCardRoutes(Routes& routes) {
    routes.get("/live/roster/starterPack", starterPack);
    routes.post("/live/roster/starterPack", saveStarterPack);
    routes.get("/live/players/{id}/{grade}", card);
    routes.get("/live/stats/{id}", stats);
    routes.get("/live/stats/{id}/B", stats);
    routes.get("/live/stats/{id}/report", report);
    for (const char* variant : {"no-cards", "locked", "rest-day"}) routes.variant(variant);
}

}  // namespace practice
