/*
 * Builds a club's line-up from a JSON answer and answers lookups on it by slot and by player id.
 * The slots are read before the players, because the pass over the players needs the id-to-slot
 * map to decide whose overall counts. Slots hold bare ids while the players sit in a map of shared
 * pointers, so an id may have no player behind it. The order of the slots carries meaning
 * throughout: a slot number is an index into the id list.
 */
#include "player/Roster.h"

#include <algorithm>

#include "base/Json.h"
#include "model/Reading.h"
#include "player/PlayerController.h"

namespace pennant {
namespace {

std::vector<std::string> keysOf(const JSONNode& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members()) keys.emplace_back(key);
    return keys;
}

// A missing id gives a value-initialized result: null for a shared pointer, blank records for
// `PlayerRecords`. The map is const, so `operator[]`, which inserts, is no option.
template <class Value>
Value valueOrDefault(const std::map<int, Value>& values, int id) {
    const auto found = values.find(id);
    return found == values.end() ? Value() : found->second;
}

}  // namespace

// The upper bound for `nextSpNo` is 14 - 9 - 1 = 4, which keeps `nextStarterSlot()` within 9 to 13
// whatever number the answer carries.
Roster::Roster(const JSONNode& json)
    : useDh(json["useDh"].asBool()),
      dualOrderOpen(json["dualOrderOpen"].asBool()),
      nextSpNo(std::clamp(json["nextSpNo"].asInt(), 0, kSlotFirstReliever - kSlotFirstStarter - 1)),
      teamSpirit(json["teamSpirit"].asInt()),
      dhOrder(intsOf(json["dhOrder"])),
      dhOrderKeys(keysOf(json["dhOrder"])),
      noDhOrder(intsOf(json["noDhOrder"])) {
    // Keys and ids grow in step, so a slot's number is its member's position in the JSON object. A
    // repeated id overwrites its entry in `slotKeyById`, which then ends up smaller than
    // `rosterIds`; `getRoster` relies on that.
    for (const auto& [key, id] : json["roster"].members()) {
        rosterKeys.emplace_back(key);
        rosterIds.push_back(id.asInt());
        slotKeyById[id.asInt()] = key;
    }
    for (const auto& player : sharedListOf<TeamPlayer>(json["teamPlayers"])) {
        const bool isFielder = PlayerController::isFielder(*player);
        ++playerCount;
        playersById[player->playerId] = player;
        (isFielder ? fielders : pitchers).push_back(player);

        // A player outside the line-up is kept in the lists but adds nothing to the sums.
        const auto slot = slotKeyById.find(player->playerId);
        if (slot == slotKeyById.end()) continue;
        if (isFielder)
            fielderOverall += player->overall;
        else if (slot->second != "dh")
            pitcherOverall += player->overall;
    }
}

int getFielderPositionStat(int slot, const Player& player) {
    // The members stand in slot order, so slot 5 reads `fldRf`; reordering `RosterSlot` means
    // reordering them too.
    constexpr std::array kFieldingBySlot{&Player::fldC,  &Player::fldB1, &Player::fldB2, &Player::fldB3,
                                         &Player::fldSs, &Player::fldRf, &Player::fldCf, &Player::fldLf};
    return slot >= 0 && slot < kSlotDh ? player.*kFieldingBySlot[slot] : 0;
}

bool Roster::isInLineUp(int playerId) const {
    return std::ranges::count(rosterIds, playerId) > 0;
}

int Roster::idAt(int slot) const {
    return slot >= 0 && slot < std::ssize(rosterIds) ? rosterIds[slot] : 0;
}

std::shared_ptr<TeamPlayer> Roster::find(int playerId) const {
    return valueOrDefault(playersById, playerId);
}

std::shared_ptr<TeamPlayer> Roster::batter(int orderEntry) const {
    // With `nextSpNo` at 2, entry 0 yields the player of slot 11.
    return find(orderEntry != 0 ? orderEntry : idAt(nextStarterSlot()));
}

void Roster::calcRosterOverall() {
    fielderOverall = pitcherOverall = 0;
    for (const int id : rosterIds) {
        // Empty slots, and ids whose player has been erased from the map, add nothing.
        if (const auto player = id != 0 ? find(id) : nullptr)
            (PlayerController::isFielder(*player) ? fielderOverall : pitcherOverall) += player->overall;
    }
}

PlayerRegister::PlayerRegister(const JSONNode& json)
    : boxPlayers(sharedListOf<Player>(json["teamPlayerBoxs"])),
      teamPlayerBoxCnt(json["teamPlayerBoxCnt"].asInt()),
      playerBoxLimit(json["playerBoxLimit"].asInt()),
      rosterCnt(json["rosterCnt"].asInt()),
      rosterLimit(json["rosterLimit"].asInt()),
      teamPlayer(sharedIfFilled<TeamPlayer>(json["teamPlayer"])) {}

TeamRoster::TeamRoster(const JSONNode& json)
    : Roster(json),
      teamId(json["teamId"].asInt()),
      overall(json["overall"].asInt()),
      leagueStats(mapOf(json["leagueStats"], &PlayerRecords::playerId)),
      ladderStats(mapOf(json["ladderStats"], &PlayerRecords::playerId)),
      playerRegister(json) {}

PlayerRecords TeamRoster::leagueRecordsOf(int playerId) const {
    return valueOrDefault(leagueStats, playerId);
}

PlayerRecords TeamRoster::ladderRecordsOf(int playerId) const {
    return valueOrDefault(ladderStats, playerId);
}

}  // namespace pennant
