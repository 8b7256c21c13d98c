#pragma once

#include "practice/world/SeasonTable.h"

/// The objects that the season's answers carry.
namespace practice {

/// One line of what a season pays: `ap` for each unit, and at most `maxAp`.
struct SeasonPrize {
    /// "RANK", "POST_SEASON", "DS", "CS", "WS", "AWARD" or "BONUS".
    const char* code;
    int ap;
    int maxAp;
};

/// Only the lines that the grade has.
std::vector<SeasonPrize> seasonPrizes(const SeasonGrade& grade);
JSONNode prizeJson(const SeasonPrize& prize);

/// "leagueGrades" and "team": the parameters of "NOT_EXIST_LEAGUE".
JSONNode gradeChoiceJson(World& world);
/// "league", with its "leagueGradeInfo".
JSONNode leagueJson(World& world);
/// "teams": the user's league, and the other league's champion once the final is drawn.
JSONNode standingsJson(World& world);
/// The games of the series as "mainInfo" and the bracket list them.
JSONNode seriesGamesJson(const Series& series);
/// "games": "DS" and "CS" of the user's league and "WS", as far as they are drawn.
JSONNode bracketJson(World& world);
/// "mainInfo" at the stage Ready: the rest day, or both clubs with their starters and records, and a series' games.
JSONNode nextGameJson(World& world);

/// The answer of the stage as it stands: "league", "teams" and "team"; "mainInfo" when ready and "games" in the
/// post-season; then every contribution to "league" and to "league." + the status. Another status may be given.
JSONNode seasonAnswer(World& world, const std::string& status = {});

}  // namespace practice
