/*
 * Turns a sort key into the figure that a list shows and sorts by. kColumns maps runs of six keys
 * to functions that each read one ability or record, and a PlayerFigure carries the number to
 * compare beside the text to show. figureOf() needs the records of the page on show, which
 * recordsOf() picks; columnSetOf() and firstSortKey() lead from a page to its keys. Nothing here
 * keeps state.
 */
#include "screens/roster/PlayerColumns.h"

#include <fmt/format.h>

#include "player/PlayerController.h"
#include "player/RosterController.h"

namespace pennant {
namespace {

using Records = PlayerRecords;
using Column = PlayerFigure (*)(const TeamPlayer&, const Records&);

PlayerFigure plain(int number) {
    return {static_cast<double>(number), std::to_string(number)};
}

template <Ability kAbility>
PlayerFigure ability(const TeamPlayer& player, const Records&) {
    return plain(player.abilities[kAbility]);
}

template <int Records::*kCount>
PlayerFigure count(const TeamPlayer&, const Records& records) {
    return plain(records.*kCount);
}

// The number and the text are separate fields of the records: the first decides the order, the
// second is shown as it stands.
template <auto kValue, std::string Records::*kText>
PlayerFigure rate(const TeamPlayer&, const Records& records) {
    return {static_cast<double>(records.*kValue), records.*kText};
}

PlayerFigure whip(const TeamPlayer&, const Records& records) {
    // The text is made on the spot with three decimals: 1.25 shows as 1.250.
    return {records.pitWhip, fmt::format("{:.3f}", records.pitWhip)};
}

constexpr Column kAverage = rate<&Records::batAvg, &Records::batAvgStr>;
constexpr Column kInnings = rate<&Records::pitIp, &Records::pitIpStr>;

// A key's column is its distance from firstKey: key 11 lies in the set from 9, and 11 - 9 = 2
// gives batHr.
struct Columns {
    int firstKey;
    std::array<Column, kStatColumnCount> columns;
};

/// The fielders' three sets, then the pitchers'.
constexpr Columns kColumns[] = {
    {3,
     {ability<Ability::Con>, ability<Ability::Pow>, ability<Ability::Eye>, ability<Ability::Spd>,
      ability<Ability::FldBat>, ability<Ability::Clu>}},
    {9,
     {count<&Records::batG>, kAverage, count<&Records::batHr>, count<&Records::batRbi>, count<&Records::batBb>,
      count<&Records::batSb>}},
    {15,
     {count<&Records::batAb>, kAverage, rate<&Records::batRisp, &Records::batRispStr>,
      rate<&Records::batObp, &Records::batObpStr>, rate<&Records::batSlg, &Records::batSlgStr>,
      rate<&Records::batOps, &Records::batOpsStr>}},
    {25,
     {ability<Ability::Mov>, ability<Ability::Loc>, ability<Ability::Stu>, ability<Ability::Men>, ability<Ability::Sta>,
      ability<Ability::FldPit>}},
    {31,
     {count<&Records::pitG>, count<&Records::pitW>, count<&Records::pitL>, kInnings,
      rate<&Records::pitEra, &Records::pitEraStr>, count<&Records::pitK>}},
    {37,
     {kInnings, rate<&Records::pitOavg, &Records::pitOavgStr>, rate<&Records::pitOslg, &Records::pitOslgStr>,
      rate<&Records::pitOrisp, &Records::pitOrispStr>, rate<&Records::pitKPerG, &Records::pitKPerGStr>, whip}},
};
constexpr int kSetsPerCategory = 3;

const Columns* columnsWithKey(int key) {
    for (const Columns& set : kColumns) {
        if (key >= set.firstKey && key < set.firstKey + kStatColumnCount) return &set;
    }
    return nullptr;
}

}  // namespace

ColumnSet columnSetOf(PlayerInfoType type) {
    using enum PlayerInfoType;
    if (type == Abilities) return ColumnSet::Abilities;
    return type == League || type == Ladder ? ColumnSet::Stats : ColumnSet::Advanced;
}

PlayerRecords recordsOf(const TeamRoster& roster, int playerId, PlayerInfoType type) {
    // The abilities page falls to the ladder's records, which makes no difference to its own
    // columns, as they read only the player.
    const bool isLeague = type == PlayerInfoType::League || type == PlayerInfoType::LeagueAdvanced;
    return isLeague ? roster.leagueRecordsOf(playerId) : roster.ladderRecordsOf(playerId);
}

int firstSortKey(bool pitchers, ColumnSet set) {
    // Relies on kColumns and ColumnSet sharing one order: pitchers with Stats give 3 + 1 = 4,
    // whose firstKey is 31.
    return kColumns[(pitchers ? kSetsPerCategory : 0) + static_cast<int>(set)].firstKey;
}

std::string sortMarkOf(int key) {
    // The six sets, with the four spare keys that follow each category's sets.
    constexpr int kGroupStarts[] = {3, 9, 15, 21, 25, 31, 37, 43, 47};
    // Each start is inclusive and the next one exclusive. Key 22 gives "1" from the spare group at
    // 21, though no column set holds it and figureOf() falls back to the overall; key 47 gives "".
    for (std::size_t group = 0; group + 1 < std::size(kGroupStarts); ++group) {
        if (key >= kGroupStarts[group] && key < kGroupStarts[group + 1])
            return std::to_string(key - kGroupStarts[group]);
    }
    return "";
}

PlayerFigure figureOf(int sortKey, const TeamPlayer& player, const PlayerRecords& records) {
    const Columns* set = columnsWithKey(sortKey);
    return set ? set->columns[sortKey - set->firstKey](player, records) : plain(player.overall);
}

std::string shownPosition(const TeamPlayer& player, const Roster& roster) {
    using namespace CommonRosterController;
    return getFixedPosition(getRosterPlayerIndex(roster.rosterIds, player.playerId), player.playerPos);
}

const std::string& shownHand(const TeamPlayer& player) {
    return PlayerController::isFielder(player) ? player.battingHand : player.throwHand;
}

}  // namespace pennant
