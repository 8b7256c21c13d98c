#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/PlayerRecords.h"
#include "model/TeamPlayer.h"

namespace pennant {

/// The 19 places of a line-up, as indices into `Roster::rosterIds`. Slots 0 to 7 are C, 1B, 2B, 3B, SS, RF, CF, LF.
enum RosterSlot : int {
    kSlotDh = 8,
    kSlotFirstStarter = 9,
    kSlotFirstReliever = 14,
    kSlotCloser = 18,
    kRosterSlotCount = 19,
};

/// His rating at the position of a slot from 0 to 7; 0 for any other slot.
int getFielderPositionStat(int slot, const Player& player);

/// A club's line-up and all its players.
struct Roster {
    Roster() = default;
    explicit Roster(const JSONNode& json);

    /// 0 for an empty slot, and for one that the answer lacks.
    int idAt(int slot) const;
    bool isInLineUp(int playerId) const;
    /// Null for a player whom the club does not have.
    std::shared_ptr<TeamPlayer> find(int playerId) const;
    /// The slot of the next starting pitcher.
    int nextStarterSlot() const { return kSlotFirstStarter + nextSpNo; }
    /// The player of an entry of a batting order, where 0 stands for the next starting pitcher; may be null.
    std::shared_ptr<TeamPlayer> batter(int orderEntry) const;
    /// Sums the overalls of the slots afresh.
    void calcRosterOverall();

    bool useDh = false;
    /// The second batting order is unlocked.
    bool dualOrderOpen = false;
    /// 0 to 4.
    int nextSpNo = 0;
    int teamSpirit = 0;
    int playerCount = 0;
    /// Sums of the line-up's overalls, wide enough for any answer.
    std::int64_t fielderOverall = 0;
    std::int64_t pitcherOverall = 0;

    /// The player id in each slot.
    std::vector<int> rosterIds;
    /// The server's name of each slot.
    std::vector<std::string> rosterKeys;
    /// The slot name under which the answer last listed each id.
    std::map<int, std::string> slotKeyById;
    std::vector<int> dhOrder;
    std::vector<std::string> dhOrderKeys;
    std::vector<int> noDhOrder;

    std::vector<std::shared_ptr<TeamPlayer>> pitchers;
    std::vector<std::shared_ptr<TeamPlayer>> fielders;
    std::map<int, std::shared_ptr<TeamPlayer>> playersById;
};

/// The player box, and how full it and the club are.
struct PlayerRegister {
    PlayerRegister() = default;
    explicit PlayerRegister(const JSONNode& json);

    std::vector<std::shared_ptr<Player>> boxPlayers;
    int teamPlayerBoxCnt = 0;
    int playerBoxLimit = 0;
    int rosterCnt = 0;
    int rosterLimit = 0;
    /// Null unless the answer came with one.
    std::shared_ptr<TeamPlayer> teamPlayer;
};

/// A roster answer: the line-up with the players' records and the player box.
struct TeamRoster : Roster {
    TeamRoster() = default;
    explicit TeamRoster(const JSONNode& json);

    /// A blank line for a player who has none.
    PlayerRecords leagueRecordsOf(int playerId) const;
    PlayerRecords ladderRecordsOf(int playerId) const;

    int teamId = 0;
    int overall = 0;
    std::map<int, PlayerRecords> leagueStats;
    std::map<int, PlayerRecords> ladderStats;
    PlayerRegister playerRegister;
};

}  // namespace pennant
