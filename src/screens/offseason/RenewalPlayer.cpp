/*
 * Turns the server's answer into the list of players awaiting a decision and keeps that list
 * ordered while they leave it. Arrays are read into maps by id or season, and the players are then
 * moved into a sorted vector.
 */
#include "screens/offseason/RenewalPlayer.h"

#include <algorithm>

#include "base/Find.h"
#include "model/Reading.h"
#include "services/Texts.h"

namespace pennant {
namespace {

constexpr TextId kUnnamedPlayer{2413};

}  // namespace

PlayerPrice::PlayerPrice(const JSONNode& json)
    : season(json["season"].asInt()), contractDcAp(json["contractDcAp"].asInt()) {}

std::map<int, PlayerPrice> readPlayerPrices(const JSONNode& prices) {
    return mapOf(prices, &PlayerPrice::season);
}

// An empty name would leave a gap in the question, so a general text takes its place.
std::string nameInQuestions(const RenewalPlayer& player) {
    return player.teamPlayer.name.empty() ? text(kUnnamedPlayer) : player.teamPlayer.name;
}

// The player's data comes in two shapes: spread over the entry itself, recognised by its "player"
// field, or nested under "teamPlayer".
RenewalPlayer::RenewalPlayer(const JSONNode& json)
    : playerId(json["playerId"].asInt()),
      isAce(json["aceYN"].isYes()),
      teamPlayer(json.has("player") ? json : json["teamPlayer"]),
      renewalPrices(readPlayerPrices(json["renewalPrices"])) {}

RenewalPlayerInfo::RenewalPlayerInfo(const JSONNode& league)
    : leagueStats(mapOf(league["leagueStats"], &PlayerRecords::playerId)),
      ladderStats(mapOf(league["ladderStats"], &PlayerRecords::playerId)) {
    for (auto& [playerId, player] : mapOf(league["renewalPlayerList"], &RenewalPlayer::playerId)) {
        // Mood and condition belong to the season that is over.
        player.teamPlayer.showFeeling.clear();
        player.teamPlayer.condition.clear();
        players.push_back(std::move(player));
    }
    // The sort is stable, so players of equal grade keep the order in which the map gave them.
    std::ranges::stable_sort(players, std::greater(), [](const RenewalPlayer& player) {
        return TeamPlayer::playerGradeByint(player.teamPlayer.playerType);
    });
}

const RenewalPlayer* RenewalPlayerInfo::find(int playerId) const {
    return findBy(players, playerId, &RenewalPlayer::playerId);
}

// With the ids 7, 8, 9, removing 8 returns 9, removing 9 then returns 7, and removing 7 returns
// -1. erase gives the following element, so next needs no second search.
int RenewalPlayerInfo::remove(int playerId) {
    auto next = std::ranges::find(players, playerId, &RenewalPlayer::playerId);
    if (next != players.end()) next = players.erase(next);
    if (players.empty()) return -1;
    return next == players.end() ? players.back().playerId : next->playerId;
}

}  // namespace pennant
