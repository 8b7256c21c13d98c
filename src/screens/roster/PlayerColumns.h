#pragma once

#include <string>

#include "player/Roster.h"

namespace pennant {

/// The five pages of figures that a list of players can show.
enum class PlayerInfoType { Abilities, League, LeagueAdvanced, Ladder, LadderAdvanced };
constexpr int kPlayerInfoTypeCount = 5;

/// The three sets of columns; the league's pages and the ladder's share theirs.
enum class ColumnSet { Abilities, Stats, Advanced };
constexpr int kStatColumnCount = 6;

/// What one column says of one player.
struct PlayerFigure {
    double value = 0;
    std::string text;
};

ColumnSet columnSetOf(PlayerInfoType type);
/// The record line that a page shows; a blank one for a player who has none.
PlayerRecords recordsOf(const TeamRoster& roster, int playerId, PlayerInfoType type);

/// The sort key of a set's first column; those of the other five follow it.
int firstSortKey(bool pitchers, ColumnSet set);
/// Where the sort mark goes for a key: the key's place in its group of columns, or "" for a key of no group.
std::string sortMarkOf(int key);
/// The figure in the column of a sort key; the overall for a key of none.
PlayerFigure figureOf(int sortKey, const TeamPlayer& player, const PlayerRecords& records);

/// His slot's label while he is in the line-up, else his own position.
std::string shownPosition(const TeamPlayer& player, const Roster& roster);
/// The hand that a fielder bats with and a pitcher throws with.
const std::string& shownHand(const TeamPlayer& player);

}  // namespace pennant
