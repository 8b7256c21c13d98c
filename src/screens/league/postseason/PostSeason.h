#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/League.h"

namespace pennant {

// A club's "psRank" and "wsRank".
constexpr int kLeagueFinalist = 3;
constexpr int kLeagueChampion = 2;
constexpr int kSeriesChampion = 1;

/// One game of a series.
struct PostSeason {
    PostSeason() = default;
    explicit PostSeason(const JSONNode& json);

    bool isFinished() const { return status == "FINISHED"; }
    /// The series was decided before it.
    bool isCancelled() const { return status == "CANCEL"; }

    /// The game's number in its series, from 1.
    int dayNo = 0;
    /// The series' number in its round: 2 for the second division series, otherwise 1.
    int gameNo = 0;
    int homeTeamId = 0;
    int awayTeamId = 0;
    int homeScore = 0;
    int awayScore = 0;
    std::string status;
    /// The round: "DS", "CS" or "WS".
    std::string leagueDetailMode;
};

using PostSeasonList = std::vector<PostSeason>;

/// Whether the game went to its series' right side, which a bracket draws as the lower one.
bool rightSideWon(const PostSeason& game, int homeSlot);

/// The line that traces who has gone through.
struct MatchLine {
    /// "DS" once the division series are decided, "WS" once the league is.
    std::string kind;
    int variant = 0;

    bool operator==(const MatchLine&) const = default;
};

/// Where the clubs stand in the post-season. Slots are 1 to 4 in a league's bracket, and 1 and 2 in the final.
struct Bracket {
    Bracket() = default;
    explicit Bracket(const JSONNode& answer);

    int slotOf(const LeagueTeam& club) const { return league.psMode == "WS" ? club.wsSlotNo : club.psSlotNo; }
    /// 0 for a club without a row.
    int slotOfTeam(int teamId) const;
    /// Null for an empty slot.
    const LeagueTeam* clubInSlot(int slot) const;
    /// Null until the league, and the final, are over.
    const LeagueTeam* leagueChampion() const;
    const LeagueTeam* seriesChampion() const;
    std::optional<MatchLine> matchLine() const;

    League league;
    std::vector<LeagueTeam> teams;
};

}  // namespace pennant
