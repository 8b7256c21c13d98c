/*
 * Moves the user's season from stage to stage. beginSeason, recordUserGame and takeRestDay are the
 * user's steps: each checks the stage, changes the season and calls becomeBusy. advanceSeason then
 * goes on by one stage per call, with nextStage doing the work that falls between stages, such as
 * drawing rounds and opening grades. The stages None and Ready wait for the user, so advanceSeason
 * leaves them alone.
 */
#include "practice/world/Season.h"

#include <algorithm>

#include "base/Find.h"
#include "practice/world/SeasonAnswers.h"
#include "practice/world/SeasonTable.h"

namespace practice {
namespace {

using Stage = Season::Stage;

// Indexed by the numeric value of Stage, so the order must follow the enum; the assertion below
// checks only the number of entries.
constexpr const char* kStatuses[] = {"",
                                     "CREATING",
                                     "CREATED",
                                     "READY",
                                     "PLAYING",
                                     "PLAYING",
                                     "PR_RESULT",
                                     "POST_SEASON",
                                     "POST_SEASON_END",
                                     "WORLD_SERIES",
                                     "WORLD_SERIES_END",
                                     "TITLE_HOLDER",
                                     "AWARD",
                                     "RESULT",
                                     "FRANCHISE",
                                     "OWNER_VISIT",
                                     "CONTRACT_MANAGER",
                                     "RENEWAL_PLAYER",
                                     "NON_TENDER_FA"};
static_assert(std::size(kStatuses) == static_cast<std::size_t>(Stage::NonTenderFa) + 1);

constexpr int kLongestSeries = 7;
constexpr int kGradeStep = 10;
constexpr int kRestDayRecovery = 15;

// This only records the time. advanceSeason does not look at busyUntil, so its caller has to wait
// for it.
void becomeBusy(World& world, Stage stage) {
    // Half the delay, so that the first poll finds it done however the clocks round.
    const int64_t duration = world.scenario.has("slow-league") ? 5 * kSecond / 2 : kCheckDelay * kSecond / 2;
    seasonOf(world).stage = stage;
    seasonOf(world).busyUntil = world.now() + duration;
}

/// With "+match-point" the user needs one more win in every series.
void openRound(World& world) {
    drawNextRound(world);
    Season& season = seasonOf(world);
    if (!world.scenario.has("match-point") || !season.userSeries()) return;
    // userSeries gives a pointer to const, so its distance from the start of the list serves as
    // the index of the series to change.
    Series& series = season.series[season.userSeries() - season.series.data()];
    // Half the games, rounded down, is one win short of a majority: 3 of 7, where 4 decide, or 2
    // of 5, where 3 do.
    for (std::size_t i = 0; i < series.games.size() / 2; ++i) {
        series.games[i] = withInventedScore(world, series.games[i], kUserClubId);
    }
    playSeriesUpTo(world, series.gamesPlayed());
}

/// The user's next game of this round, or else the round played out and what follows it.
Stage continuePostSeason(World& world) {
    const Season& season = seasonOf(world);
    // A round goes on only while the user's own series is undecided. If it is decided, or he has
    // none in this round, the rest is played out at once, so a user who is out passes through the
    // later rounds without reaching Ready.
    if (season.userSeries() && season.userSeries()->winnerId() == 0) return Stage::Ready;
    playSeriesUpTo(world, kLongestSeries);
    if (season.postSeasonRound() == "WS") return Stage::FinalEnd;
    if (season.postSeasonRound() == "CS") return Stage::BracketEnd;
    openRound(world);
    return Stage::Bracket;
}

/// The tutorial's grade is cleared by playing it through.
Stage closeCompetition(World& world) {
    Season& season = seasonOf(world);
    const bool isChampion = isUserChampion(world);
    world.tally("season.completed");
    if (isChampion) world.tally("season.won");
    if (isChampion || season.rules().isTutorial) {
        season.clearedGrades.insert(season.grade);
        // Only success in the highest open grade opens another, and not beyond the table's last
        // entry, which must therefore be the highest. With 20 as the highest open grade, winning
        // 20 sets both highestOpenGrade and newGrade to 30; winning 20 again opens nothing.
        if (season.grade == season.highestOpenGrade && season.grade < std::rbegin(kSeasonGrades)->grade) {
            season.newGrade = season.highestOpenGrade += kGradeStep;
        }
    }
    return Stage::TitleHolder;
}

Stage openRoundOrClose(World& world, bool hasRound, Stage stage) {
    if (!hasRound) return closeCompetition(world);
    openRound(world);
    return stage;
}

Stage nextStage(World& world) {
    const Season& season = seasonOf(world);
    switch (season.stage) {
        case Stage::Playing:
        case Stage::Resting:
            if (season.isPostSeason()) return continuePostSeason(world);
            return season.roundsPlayed() < season.rules().rounds ? Stage::Ready : Stage::RegularResult;
        case Stage::RegularResult: return openRoundOrClose(world, season.rules().hasPostSeason, Stage::Bracket);
        case Stage::Bracket:
        case Stage::Final: return continuePostSeason(world);
        case Stage::BracketEnd: return openRoundOrClose(world, season.rules().hasFinal, Stage::Final);
        case Stage::FinalEnd: return closeCompetition(world);
        case Stage::Result: return season.retiringIds.empty() ? Stage::OwnerVisit : Stage::Franchise;
        case Stage::NonTenderFa: return Stage::None;
        // Stages without a case of their own follow the order of the enum, so moving or inserting
        // one there changes the course of the season.
        default: return static_cast<Stage>(static_cast<int>(season.stage) + 1);
    }
}

}  // namespace

int Series::winsOf(int teamId) const {
    return static_cast<int>(std::ranges::count(games, teamId, &SeasonGame::winnerId));
}

int Series::winnerId() const {
    for (const int teamId : clubs) {
        // games also holds those still to be played, so this asks for a majority of the full
        // series: in one of 7, 4 wins decide (8 > 7) and 3 do not (6 < 7).
        if (2 * winsOf(teamId) > std::ssize(games)) return teamId;
    }
    return 0;
}

SeasonGrade Season::rules() const {
    const auto found = std::ranges::find(kSeasonGrades, grade, &SeasonGrade::grade);
    return rulesOf(found == std::end(kSeasonGrades) ? kSeasonGrades[0] : *found);
}

SeasonGrade Season::rulesOf(SeasonGrade other) const {
    if (!isBrief) return other;
    // A brief season borrows its length and its rhythm of rest days from the first grade; the
    // other rules stay those of the grade itself.
    other.rounds = kSeasonGrades[0].rounds;
    other.roundsBetweenRests = kSeasonGrades[0].roundsBetweenRests;
    return other;
}

std::string Season::status() const {
    return kStatuses[static_cast<int>(stage)];
}

// Null when the user has no series in the current round. The pointer goes into the series list, so
// it must not be kept while that list changes.
const Series* Season::userSeries() const {
    return pennant::findIf(
        series, [&](const Series& each) { return each.round == postSeasonRound() && each.involves(kUserClubId); });
}

// Every cycle ends with a rest day, which gives 0; other days give their number less the rest days
// before them. With 5 rounds between rests the cycle is 6: day 6 gives 0, day 7 gives 7 - 1 = 6
// and day 13 gives 13 - 2 = 11.
int Season::roundOnDay(int dayNo) const {
    const int cycle = rules().roundsBetweenRests + 1;
    return dayNo % cycle == 0 ? 0 : dayNo - dayNo / cycle;
}

bool Season::isPlayable(const SeasonGrade& other) const {
    return other.grade <= highestOpenGrade && !(other.isTutorial && clearedGrades.contains(other.grade));
}

Season& runningSeason(World& world) {
    world.club();
    Season& season = seasonOf(world);
    if (season.stage == Stage::None) throw Refusal{"NOT_EXIST_LEAGUE", gradeChoiceJson(world)};
    return season;
}

void beginSeason(World& world, int grade) {
    Club& club = world.club();
    Season& season = seasonOf(world);
    if (season.stage != Stage::None) throw Refusal{"EXIST_DOING_LEAGUE"};
    const auto rules = std::ranges::find(kSeasonGrades, grade, &SeasonGrade::grade);
    if (rules == std::end(kSeasonGrades) || !season.isPlayable(*rules)) throw Refusal{"INVALID_PARAMS"};

    // Whatever is not named here, such as the games played and the series, goes back to its
    // default. That includes the stage, so becomeBusy has to come afterwards.
    season = {.number = season.number + 1,
              .grade = grade,
              .clearedGrades = season.clearedGrades,
              .highestOpenGrade = season.highestOpenGrade,
              .isBrief = season.isBrief};
    becomeBusy(world, Stage::Creating);
    club.leagueGrade = grade;
    club.reachTutorialState("LEAGUE_CREATED");
    for (OwnedPlayer& owned : club.players) {
        owned.league = {};
        owned.rest = owned.tiredness = 0;
    }
    world.tally("season.started");
}

SeasonGame todaysGame(World& world) {
    const Season& season = runningSeason(world);
    if (season.stage != Stage::Ready || season.isRestDay()) throw Refusal{"INVALID_PARAMS"};
    // The number of games played is also the index of the next one. continuePostSeason returns
    // Ready only for an undecided series, so a game is left.
    if (const Series* series = season.userSeries()) return series->games[series->gamesPlayed()];
    return userGameOfRound(world, season.roundsPlayed() + 1);
}

void recordUserGame(World& world, int homeScore, int awayScore) {
    SeasonGame game = todaysGame(world);
    game.isPlayed = true;
    game.homeScore = homeScore;
    game.awayScore = awayScore;
    Season& season = seasonOf(world);
    if (season.isPostSeason()) {
        // Game numbers start at 1, the list at 0. The result must be stored before playSeriesUpTo
        // is asked to bring the round to the same game.
        season.series[season.userSeries() - season.series.data()].games[game.number - 1] = game;
        playSeriesUpTo(world, game.number);
    } else {
        season.played.push_back(game);
        ++season.day;
    }
    // Leaving Ready also makes todaysGame refuse, so the same game cannot be recorded twice.
    becomeBusy(world, Stage::Playing);
    world.club().reachTutorialState("LEAGUE_PLAYED");
}

void takeRestDay(World& world) {
    Season& season = runningSeason(world);
    if (season.stage != Stage::Ready || !season.isRestDay()) throw Refusal{"INVALID_PARAMS"};
    ++season.day;
    becomeBusy(world, Stage::Resting);
    for (OwnedPlayer& owned : world.club().players) {
        owned.rest = std::max(0, owned.rest - 1);
        // A tiredness of 50 falls to 35, and one of 10 stops at 0.
        owned.tiredness = std::max(0, owned.tiredness - kRestDayRecovery);
    }
}

void advanceSeason(World& world) {
    Season& season = seasonOf(world);
    if (season.stage == Stage::None || season.stage == Stage::Ready) return;
    // nextStage still reads the old stage while it works; the new one is stored only when it
    // returns.
    season.stage = nextStage(world);
    world.complete("league.entered." + (season.stage == Stage::None ? "NONE" : season.status()));
}

bool isUserChampion(World& world) {
    // rules() returns by value, and binding the result to a const reference keeps it alive to the
    // end of the function.
    const SeasonGrade& rules = seasonOf(world).rules();
    const Standing user = standingOf(world, kUserClubId);
    // The last competition that the grade has decides: the final if there is one, else the
    // post-season, else the regular table.
    return rules.hasFinal ? user.finalRank == 1 : rules.hasPostSeason ? user.postSeasonRank == 2 : user.rank == 1;
}

}  // namespace practice
