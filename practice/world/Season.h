#pragma once

#include "practice/world/World.h"

/// The user's league season, from choosing a grade to the end of the off-season.
namespace practice {

struct SeasonGrade {
    int grade;
    const char* name;
    int rounds;
    /// A rest day follows each run of so many rounds.
    int roundsBetweenRests;
    bool isTutorial;
    bool hasPostSeason;
    bool hasFinal;
};

constexpr SeasonGrade kSeasonGrades[] = {
    {20, "Rookie", 3, 2, true, false, false},  {30, "Low-A", 6, 3, false, false, false},
    {40, "High-A", 12, 6, false, true, false}, {50, "AA", 24, 6, false, true, false},
    {60, "AAA", 48, 6, false, true, true},     {70, "M", 96, 6, false, true, true},
    {80, "M162", 162, 6, false, true, true},
};

/// A game of the regular season or of a series.
struct SeasonGame {
    /// The round of the regular season, or the game's number in its series; from 1.
    int number = 0;
    int homeId = 0;
    int awayId = 0;
    bool isPlayed = false;
    int homeScore = 0;
    int awayScore = 0;
    PRACTICE_SAVED(number, homeId, awayId, isPlayed, homeScore, awayScore)

    bool involves(int teamId) const { return homeId == teamId || awayId == teamId; }
    int opponentOf(int teamId) const { return homeId == teamId ? awayId : homeId; }
    /// 0 until it is played.
    int winnerId() const { return !isPlayed ? 0 : homeScore > awayScore ? homeId : awayId; }
};

struct Series {
    /// "DS", "CS" or "WS".
    std::string round;
    /// "AL" or "NL"; empty for the final.
    std::string league;
    /// 2 for a league's second division series, otherwise 1.
    int number = 1;
    /// The clubs of the upper and the lower bracket slot.
    std::array<int, 2> clubs{};
    /// All five or seven; those left unplayed in a decided series are cancelled.
    std::vector<SeasonGame> games;
    PRACTICE_SAVED(round, league, number, clubs, games)

    bool involves(int teamId) const { return clubs[0] == teamId || clubs[1] == teamId; }
    int winsOf(int teamId) const;
    int gamesPlayed() const { return winsOf(clubs[0]) + winsOf(clubs[1]); }
    /// 0 until it is decided.
    int winnerId() const;
};

/// Read it freely through `seasonOf(world)`; the functions below move it.
struct Season {
    static constexpr auto kName = "season";

    // clang-format off
    enum class Stage {
        None, Creating, Created,
        Ready, Playing, Resting, RegularResult,
        Bracket, BracketEnd, Final, FinalEnd,
        TitleHolder, Award, Result,
        Franchise, OwnerVisit, ContractManager, RenewalPlayer, NonTenderFa,
    };
    // clang-format on

    Stage stage = Stage::None;
    /// Counts the user's seasons from 1; it goes up when a grade is chosen.
    int number = 0;
    int grade = 20;
    /// The day of the regular season that comes next, from 1, rest days included.
    int day = 1;
    /// The user's games of the regular season so far. Everybody else's follow from the seed.
    std::vector<SeasonGame> played;
    /// Of both leagues, in the order they were drawn; empty until the post-season.
    std::vector<Series> series;
    /// When the league that is being created, played or rested is through.
    int64_t busyUntil = 0;
    /// Franchise players who retire. The Franchise stage, after Result, is skipped while it is empty.
    std::vector<int> retiringIds;
    std::set<int> clearedGrades;
    int highestOpenGrade = 20;
    /// The grade that the last season opened, until another season is chosen; or 0.
    int newGrade = 0;
    /// The regular season of every grade is as short as the lowest's.
    bool isBrief = false;
    PRACTICE_SAVED(stage, number, grade, day, played, series, busyUntil, retiringIds, clearedGrades, highestOpenGrade,
                   newGrade, isBrief)

    void start(World& world);

    /// Those of the season's own grade.
    SeasonGrade rules() const;
    SeasonGrade rulesOf(SeasonGrade other) const;
    /// As answers write it: "READY", "POST_SEASON_END"; empty for None.
    std::string status() const;
    int roundsPlayed() const { return static_cast<int>(played.size()); }
    bool isPostSeason() const { return !series.empty(); }
    /// "DS", "CS" or "WS"; empty before the post-season.
    std::string postSeasonRound() const { return isPostSeason() ? series.back().round : ""; }
    /// The user's series of that round, or null.
    const Series* userSeries() const;
    /// The round played on a day of the regular season; 0 for a rest day.
    int roundOnDay(int dayNo) const;
    int dayOfRound(int round) const { return round + (round - 1) / rules().roundsBetweenRests; }
    bool isRestDay() const { return !isPostSeason() && roundsPlayed() < rules().rounds && roundOnDay(day) == 0; }
    bool isPlayable(const SeasonGrade& other) const;
};

/// The seconds that answers tell the client to wait before it asks how the league stands.
constexpr int kCheckDelay = 1;

inline Season& seasonOf(World& world) {
    return world.state<Season>();
}
/// Refuses with "NOT_EXIST_LEAGUE", and the grades to choose from, between seasons.
Season& runningSeason(World& world);

/// Refuses with "EXIST_DOING_LEAGUE" or "INVALID_PARAMS".
void beginSeason(World& world, int grade);
/// The user's next game, in the regular season or a series. Refuses unless the stage is Ready and it is no rest day.
SeasonGame todaysGame(World& world);
/// Enters the score of `todaysGame`, which must not be a tie, and everybody else's of the day. The stage is then
/// Playing; POST /leagues/@current answers "DONE" once, `kCheckDelay` later, and moves on.
void recordUserGame(World& world, int homeScore, int awayScore);
/// Refuses unless it is a rest day.
void takeRestDay(World& world);
/// Goes on to the next stage, playing out the series that the user has no part in; nothing at None and Ready.
/// Contributions to "league.entered." + the new status ("NONE" at the end) run then, for their side effects.
void advanceSeason(World& world);

/// Whether the user has won all there is at this grade: the division, the league or the final.
bool isUserChampion(World& world);

}  // namespace practice
