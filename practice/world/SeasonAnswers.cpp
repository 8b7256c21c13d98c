/*
 * Turns the season's state into the JSON that answers carry. Standings, starters and prizes are
 * worked out again from the world for each answer, and the functions here set no field of the
 * season themselves. seasonAnswer is the way in while a season runs: it joins the league, the
 * table and, as the stage allows, the next game and the bracket, then hands the whole to the
 * contributions. gradeChoiceJson serves the time between seasons, when runningSeason would refuse.
 */
#include "practice/world/SeasonAnswers.h"

#include "practice/world/Answers.h"
#include "practice/world/SeasonLeaders.h"

namespace practice {
namespace {

// Expects a grade already passed through rulesOf or rules, since both "maxRoundNo" and the prizes
// are taken from its number of rounds. While newGrade is 0, no grade is marked as new.
JSONNode gradeJson(const Season& season, const SeasonGrade& grade) {
    return object({{"leagueGrade", grade.grade},
                   {"gradeName", grade.name},
                   {"new", grade.grade == season.newGrade},
                   {"playable", season.isPlayable(grade)},
                   {"clear", season.clearedGrades.contains(grade.grade)},
                   {"maxRoundNo", grade.rounds},
                   {"tutorialYN", yesNo(grade.isTutorial)},
                   {"postSeasonYN", yesNo(grade.hasPostSeason)},
                   {"worldSeriesYN", yesNo(grade.hasFinal)},
                   {"maxRewards", arrayOf(seasonPrizes(grade), prizeJson)}});
}

// The side, "home" or "away", is put before each key, as in "homeTeam" and "homePitcherStat". Both
// pitcher keys are left out when the club has no player with the starter's id.
void addSide(World& world, JSONNode& info, const std::string& side, int teamId) {
    const Club& club = world.clubById(teamId);
    const Standing standing = standingOf(world, teamId);
    info.set(side + "Team", clubSummaryJson(world, club));
    info.set(side + "WinCount", object({{"winCnt", standing.wins}, {"loseCnt", standing.losses}}));
    if (const OwnedPlayer* starter = club.find(starterOf(world, teamId))) {
        const StatLine line = seasonLine(world, club, *starter);
        info.set(side + "Pitcher", teamPlayerJson(world, club, *starter));
        info.set(side + "PitcherStat", recordsJson(starter->id, line).set("pitEra", line.pit.era()));
    }
}

}  // namespace

std::vector<SeasonPrize> seasonPrizes(const SeasonGrade& grade) {
    // The lines are all multiples of this unit, so a longer season of a higher grade pays more.
    // Rookie with 3 rounds gives 10 * 20 + 25 * 3 = 275: RANK then pays 275 up to 1375, and AWARD
    // 55 up to 550.
    const int unit = 10 * grade.grade + 25 * grade.rounds;
    std::vector<SeasonPrize> prizes = {{"RANK", unit, 5 * unit}};
    if (grade.hasPostSeason) {
        prizes.insert(prizes.end(),
                      {{"POST_SEASON", unit, unit}, {"DS", 2 * unit, 2 * unit}, {"CS", 3 * unit, 3 * unit}});
    }
    if (grade.hasFinal) prizes.push_back({"WS", 5 * unit, 5 * unit});
    prizes.insert(prizes.end(), {{"AWARD", unit / 5, 2 * unit}, {"BONUS", unit, unit}});
    return prizes;
}

JSONNode prizeJson(const SeasonPrize& prize) {
    return object({{"rewardCode", prize.code}, {"ap", prize.ap}, {"maxAp", prize.maxAp}});
}

JSONNode gradeChoiceJson(World& world) {
    const Season& season = seasonOf(world);
    // rulesOf comes first so that the choice shows the rounds and prizes of the season as it would
    // be played, brief or not.
    const auto write = [&](const SeasonGrade& grade) { return gradeJson(season, season.rulesOf(grade)); };
    return withTeam(world, object({{"leagueGrades", arrayOf(kSeasonGrades, write)}}));
}

JSONNode leagueJson(World& world) {
    const Season& season = seasonOf(world);
    // Inside a series the count starts afresh: with one win each, the next number is 3. When the
    // user has no series in the current round, it stays at the regular season's count plus one.
    const int gamesBehindUs = season.userSeries() ? season.userSeries()->gamesPlayed() : season.roundsPlayed();
    return object({{"leagueCode", userLeague(world)},
                   {"status", season.status()},
                   {"nextDayNo", season.day},
                   {"nextRoundNo", gamesBehindUs + 1},
                   {"leagueMode", season.isPostSeason() ? "PS" : "PR"},
                   {"psMode", season.postSeasonRound()},
                   {"leagueGradeInfo", gradeJson(season, season.rules())}});
}

JSONNode standingsJson(World& world) {
    const std::string league = userLeague(world);
    const bool isOver = seasonOf(world).roundsPlayed() == seasonOf(world).rules().rounds;
    JSONNode rows = JSONNode::array();
    for (const Standing& club : standings(world)) {
        // A club of the other league gets through only by its slot in the final. Its "psSlotNo"
        // and "psRank" are then written as 0, because they belong to the other league's bracket.
        if (club.league != league && club.finalSlot == 0) continue;
        rows.push(clubSummaryJson(world, world.clubById(club.teamId))
                      .merge(object({{"ownTeamId", kUserClubId},
                                     {"winCnt", club.wins},
                                     {"loseCnt", club.losses},
                                     {"rank", club.rank},
                                     {"finalRank", isOver ? club.rank : 0},
                                     {"gb", club.gamesBehind},
                                     {"wildCardRank", club.wildCardRank},
                                     {"wildCardGb", club.wildCardGamesBehind},
                                     {"psSlotNo", club.league == league ? club.bracketSlot : 0},
                                     {"psRank", club.league == league ? club.postSeasonRank : 0},
                                     {"wsSlotNo", club.finalSlot},
                                     {"wsRank", club.finalRank}})));
    }
    return rows;
}

// "dayNo" is the game's number within the series, and "gameNo" tells a league's two division
// series apart. A series won in three games lists its fourth and fifth as "CANCEL"; until it is
// decided, unplayed games are "READY".
JSONNode seriesGamesJson(const Series& series) {
    return arrayOf(series.games, [&](const SeasonGame& game) {
        return object({{"dayNo", game.number},
                       {"gameNo", series.number},
                       {"homeTeamId", game.homeId},
                       {"awayTeamId", game.awayId},
                       {"homeScore", game.homeScore},
                       {"awayScore", game.awayScore},
                       {"status", game.isPlayed            ? "FINISHED"
                                  : series.winnerId() != 0 ? "CANCEL"
                                                           : "READY"},
                       {"leagueDetailMode", series.round}});
    });
}

JSONNode bracketJson(World& world) {
    JSONNode rounds = object();
    for (const Series& series : seasonOf(world).series) {
        if (!series.league.empty() && series.league != userLeague(world)) continue;
        // Both division series of a league share the key "DS", so the second adds its games to the
        // list that the first began.
        JSONNode games = rounds.has(series.round) ? rounds[series.round] : JSONNode::array();
        for (const JSONNode& game : seriesGamesJson(series)) games.push(game);
        rounds.set(series.round, games);
    }
    return rounds;
}

JSONNode nextGameJson(World& world) {
    const Season& season = seasonOf(world);
    JSONNode info = object({{"restDay", season.isRestDay()}});
    // Must return before todaysGame, which refuses on a rest day.
    if (season.isRestDay()) return info;
    const SeasonGame game = todaysGame(world);
    addSide(world, info, "home", game.homeId);
    addSide(world, info, "away", game.awayId);
    if (season.userSeries()) info.set("games", seriesGamesJson(*season.userSeries()));
    return info;
}

JSONNode seasonAnswer(World& world, const std::string& status) {
    const Season& season = runningSeason(world);
    // A given status replaces the season's own both in "league" and in the name of the
    // contributions. The tests of the stage below still go by the real one.
    const std::string shown = status.empty() ? season.status() : status;
    JSONNode answer = object({{"league", leagueJson(world).set("status", shown)}, {"teams", standingsJson(world)}});
    if (season.stage == Season::Stage::Ready) answer.set("mainInfo", nextGameJson(world));
    if (season.isPostSeason()) answer.set("games", bracketJson(world));
    // The inner call runs first, so contributions to the status work on an answer that those to
    // "league" have already completed.
    return withTeam(world, world.complete("league." + shown, world.complete("league", answer)));
}

}  // namespace practice
