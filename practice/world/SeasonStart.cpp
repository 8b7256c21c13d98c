/*
 * Brings an established world to the point of the season that its scenario names. Regular rounds
 * are written straight into the season; whatever comes later is played through todaysGame,
 * recordUserGame and advanceSeason, so its state arises as in a running game. Number and grade
 * must be set first, because the schedule and the scores depend on them.
 */
#include "practice/world/ClubFounding.h"
#include "practice/world/SeasonTable.h"

// Where each scenario and variant finds the season; LeagueRoutes.cpp lists the variants.
namespace practice {
namespace {

using Stage = Season::Stage;

constexpr int kEstablishedSeasons = 7;

/// The user's results so far: `form` repeated, W for a win.
void playRounds(World& world, int rounds, std::string_view form) {
    Season& season = seasonOf(world);
    for (int round = 1; round <= rounds; ++round) {
        const SeasonGame game = userGameOfRound(world, round);
        // The form starts again when it runs out: with "WLWWL", round 6 is a win like round 1.
        const bool wins = form[(round - 1) % form.size()] == 'W';
        season.played.push_back(withInventedScore(world, game, wins ? kUserClubId : game.opponentOf(kUserClubId)));
    }
    // The day after the last round. With a rest after each 6 rounds, round 18 falls on day 18 + 17
    // / 6 = 20, so day 21 comes next, a rest day.
    season.day = season.dayOfRound(rounds) + 1;
    // At exactly this length the players keep the lines they already have.
    if (rounds == kEstablishedGames) return;
    for (OwnedPlayer& owned : world.club().players) {
        owned.league = inventedLine(world.catalogue.player(owned.id), rounds, world.randomFor("line", owned.id));
    }
}

/// Plays the season on, the user losing only the second game of each series, until `hasArrived`.
void playOnUntil(World& world, const std::function<bool()>& hasArrived) {
    const Season& season = seasonOf(world);
    // OwnerVisit ends the loop even if the condition is never met.
    while (!hasArrived() && season.stage != Stage::OwnerVisit) {
        if (season.stage == Stage::Ready) {
            SeasonGame game = todaysGame(world);
            game = withInventedScore(world, game, game.number == 2 ? game.opponentOf(kUserClubId) : kUserClubId);
            recordUserGame(world, game.homeScore, game.awayScore);
        }
        advanceSeason(world);
    }
}

void startPostSeason(World& world) {
    const Season& season = seasonOf(world);
    const Scenario& scenario = world.scenario;
    const std::string round = scenario.has("final") ? "WS" : scenario.has("league-final") ? "CS" : "DS";
    playOnUntil(world, [&] {
        // Arrival is the awards, the drawn bracket, or else the user ready for a third game at one
        // win each.
        if (scenario.has("awards")) return season.stage == Stage::TitleHolder;
        if (season.postSeasonRound() != round) return false;
        if (scenario.has("bracket") || !season.userSeries()) return true;
        return season.stage == Stage::Ready && season.userSeries()->gamesPlayed() >= 2;
    });
}

}  // namespace

void Season::start(World& world) {
    const Scenario& scenario = world.scenario;
    if (!scenario.isEstablished()) return;
    number = kEstablishedSeasons;
    highestOpenGrade = grade = world.club().leagueGrade;
    for (const SeasonGrade& lower : kSeasonGrades) {
        if (lower.grade < grade) clearedGrades.insert(lower.grade);
    }
    if (scenario.has("no-league")) {
        // The stage stays None here, so a grade has still to be chosen.
        newGrade = grade;
        isBrief = scenario.has("brief");
        return;
    }

    const bool isOver = scenario.stage != Scenario::Stage::Season || scenario.has("season-result");
    const int rounds = isOver                     ? rules().rounds
                       : scenario.has("rest-day") ? 3 * rules().roundsBetweenRests
                                                  : kEstablishedGames;
    // The user wins 2 of 7 when losing, 5 of 7 in a longer season and otherwise 3 of 5.
    playRounds(world, rounds, scenario.has("losing") ? "LWLLLWL" : rounds > kEstablishedGames ? "WWLWWLW" : "WLWWL");
    stage = isOver ? Stage::RegularResult : Stage::Ready;
    if (scenario.stage == Scenario::Stage::PostSeason) startPostSeason(world);
    // This condition never holds, so play goes on to OwnerVisit.
    if (scenario.stage == Scenario::Stage::OffSeason) playOnUntil(world, [] { return false; });
}

}  // namespace practice
