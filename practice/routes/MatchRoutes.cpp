/*
 * Plays the user's league game of the day. Both handlers derive the opponent from the season
 * through todaysPairing: prepare only shows the match, while play runs it, enters the score in the
 * season and keeps the result in LastLeagueMatch. The result waits there until an answer for the
 * finished league day picks it up.
 */
#include <utility>

#include "practice/world/Answers.h"
#include "practice/world/MatchDay.h"
#include "practice/world/SeasonTable.h"

namespace practice {
namespace {

/// Kept from the play request until the league is through with the day.
struct LastLeagueMatch {
    static constexpr auto kName = "leagueMatch";
    JSONNode gameResult;
    PRACTICE_SAVED(gameResult)

    void start(World&) {}
};

Pairing todaysPairing(World& world) {
    const SeasonGame game = todaysGame(world);
    const Season& season = seasonOf(world);
    // In a series the turn counts the games of that series, otherwise the rounds of the season.
    return {.opponentId = game.opponentOf(kUserClubId),
            .isAtHome = game.homeId == kUserClubId,
            .opponentTurn = season.userSeries() ? season.userSeries()->gamesPlayed() : season.roundsPlayed()};
}

JSONNode prepare(World& world, const Request& request) {
    const Pairing pairing = todaysPairing(world);
    checkAdmission(world, pairing.kind, request.text("playForce") == "true");
    const SeasonGame game = todaysGame(world);
    // Before the first game of the season has been played there is no standing to ask for, so the
    // rank is 0.
    const auto rankOf = [&](int teamId) { return seasonOf(world).played.empty() ? 0 : standingOf(world, teamId).rank; };
    JSONNode info = gameInfoJson(world, pairing);
    info.set("homeDivisionRank", rankOf(game.homeId)).set("awayDivisionRank", rankOf(game.awayId));
    return withTeam(world, object({{"gameInfo", info}}));
}

JSONNode play(World& world, const Request& request) {
    const PlayedMatch played = playMatch(world, todaysPairing(world), request);
    // The pairing had to be read before this, as it depends on the season that is now updated.
    recordUserGame(world, played.gameResult["homeScore"].asInt(), played.gameResult["awayScore"].asInt());
    world.state<LastLeagueMatch>().gameResult = played.gameResult;
    return matchStartedJson(world, played);
}

}  // namespace

void addMatchRoutes(Routes& routes) {
    routes.post("/leagues/@current/play/prepare", prepare);
    routes.post("/leagues/@current/play", play);
    routes.contribute("league.DONE", [](World& world, JSONNode& answer) {
        // The exchange leaves an empty node behind, so each result is handed out once.
        answer.set("gameResult", std::exchange(world.state<LastLeagueMatch>().gameResult, {}));
    });
    for (const char* name : {"win", "lose", "extra-innings", "walk-off", "growth", "no-growth", "level-up"}) {
        routes.variant(name);
    }
}

}  // namespace practice
