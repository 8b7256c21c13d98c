/*
 * Indexes the cards, players and statistics of an answer by id and gathers them again into one
 * LivePlayerSet per card. A lookup goes from the card id to the card, from its kdxPlayerId to the
 * player and most statistics, and from the player's personId to the season line. add and
 * mergeStats write back under the same keys.
 */
#include "screens/live/model/LivePlayerSet.h"

#include "base/Json.h"

namespace pennant {
namespace {

template <class Value>
std::optional<Value> lookUp(const std::map<std::int64_t, Value>& map, std::int64_t id) {
    // Ids of 0 or below count as unknown even if the map holds such a key.
    const auto found = id > 0 ? map.find(id) : map.end();
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

template <class Model>
void addAll(std::map<std::int64_t, Model>& map, const JSONNode& array, auto key) {
    for (const Model& model : listOf<Model>(array)) map.insert_or_assign(model.*key, model);
}

}  // namespace

// livePlayer is declared before kdxPlayer and so is set first; the second initialiser must read
// the member, since card has been moved from by then.
LivePlayerSet::LivePlayerSet(std::shared_ptr<LivePlayer> card, std::shared_ptr<KDXPlayer> player)
    : livePlayer(std::move(card)), kdxPlayer(player || !livePlayer ? std::move(player) : livePlayer->kdxPlayer) {}

LivePlayerListSet::LivePlayerListSet(const JSONNode& json) {
    for (const auto& card : sharedListOf<LivePlayer>(json["players"])) livePlayers[card->playerId] = card;
    for (const auto& player : sharedListOf<KDXPlayer>(json["kdxPlayers"])) kdxPlayers[player->kdxPlayerId] = player;
    // A player can have several games, so they are appended in the answer's order; in the other
    // maps a later entry replaces an earlier one.
    for (const GameStats& game : listOf<GameStats>(json["gameStats"])) gameStats[game.kdxPlayerId].push_back(game);
    addAll(seasonStats, json["seasonStats"], &SeasonStats::personId);
    addAll(lastLps, json["lastLps"], &LastLp::kdxPlayerId);
    addAll(seasonRanks, json["seasonRanks"], &LiveRank::kdxPlayerId);
}

std::shared_ptr<LivePlayer> LivePlayerListSet::getLivePlayerPtrByPlayerId(std::int64_t playerId) const {
    return lookUp(livePlayers, playerId).value_or(nullptr);
}

std::shared_ptr<KDXPlayer> LivePlayerListSet::getKDXPlayerPtrByKDXPlayerId(std::int64_t kdxPlayerId) const {
    return lookUp(kdxPlayers, kdxPlayerId).value_or(nullptr);
}

LivePlayerSet LivePlayerListSet::getLivePlayerSetByPlayerId(std::int64_t playerId) const {
    const auto card = getLivePlayerPtrByPlayerId(playerId);
    if (!card) return {};
    const std::int64_t id = card->kdxPlayerId;
    // If the list lacks the player, this constructor falls back on the one nested in the card,
    // which can still lead to a season line below.
    LivePlayerSet set(card, getKDXPlayerPtrByKDXPlayerId(id));
    set.stats.kdxPlayerId = id;
    set.stats.gameStats = lookUp(gameStats, id).value_or(std::vector<GameStats>());
    set.stats.lastLp = lookUp(lastLps, id);
    set.stats.seasonRank = lookUp(seasonRanks, id);
    if (set.kdxPlayer) set.stats.seasonStat = lookUp(seasonStats, set.kdxPlayer->personId);
    return set;
}

void LivePlayerListSet::add(const LivePlayerSet& set) {
    if (set.livePlayer) livePlayers[set.livePlayer->playerId] = set.livePlayer;
    // Without a player there is no person id for the season line, and none of the statistics are
    // stored.
    if (!set.kdxPlayer) return;
    kdxPlayers[set.kdxPlayer->kdxPlayerId] = set.kdxPlayer;
    mergeStats(set.stats, set.kdxPlayer->personId);
}

void LivePlayerListSet::mergeStats(const LiveStats& stats, int personId) {
    // An empty list can't be told from a missing one, so it leaves the stored games alone.
    if (!stats.gameStats.empty()) gameStats[stats.kdxPlayerId] = stats.gameStats;
    if (stats.seasonStat) seasonStats.insert_or_assign(personId, *stats.seasonStat);
    if (stats.lastLp) lastLps.insert_or_assign(stats.kdxPlayerId, *stats.lastLp);
    if (stats.seasonRank) seasonRanks.insert_or_assign(stats.kdxPlayerId, *stats.seasonRank);
}

void LivePlayerListSet::takeStatsOf(const LivePlayerListSet& other) {
    gameStats = other.gameStats;
    seasonStats = other.seasonStats;
    lastLps = other.lastLps;
    seasonRanks = other.seasonRanks;
}

}  // namespace pennant
