#include "practice/world/Answers.h"
#include "practice/world/Reward.h"
#include "practice/world/SeasonAnswers.h"
#include "practice/world/SeasonLeaders.h"

namespace practice {
namespace {

using Stage = Season::Stage;

constexpr int kReviewCash = 20;

/// What the league is busy with ends when somebody asks late enough; that one answer says so.
JSONNode currentLeague(World& world, const Request&) {
    const Season& season = runningSeason(world);
    const Stage stage = season.stage;
    const bool isThrough = world.now() >= season.busyUntil;
    if (stage == Stage::Creating) {
        if (!isThrough) return seasonAnswer(world).set("checkDelay", kCheckDelay);
        advanceSeason(world);
    } else if ((stage == Stage::Playing || stage == Stage::Resting) && isThrough) {
        const JSONNode answer = seasonAnswer(world, stage == Stage::Playing ? "DONE" : "REST_DONE");
        advanceSeason(world);
        return answer;
    }
    return seasonAnswer(world);
}

JSONNode selectLeague(World& world, const Request& request) {
    beginSeason(world, request.number("leagueGrade"));
    return withTeam(world, object({{"checkDelay", kCheckDelay}}));
}

/// Waiting cannot be skipped, and the season's result is left by taking its reward.
JSONNode proceed(World& world, const Request& request) {
    const Stage stage = runningSeason(world).stage;
    if (stage == Stage::Creating || stage == Stage::Playing || stage == Stage::Resting || stage == Stage::Result) {
        return currentLeague(world, request);
    }
    advanceSeason(world);
    return seasonAnswer(world);
}

JSONNode rest(World& world, const Request&) {
    takeRestDay(world);
    return object({{"checkDelay", kCheckDelay}, {"gameTip", "A day off eases every player's fatigue."}});
}

JSONNode leaders(World& world, const Request&) {
    runningSeason(world);
    return leadersJson(world);
}

JSONNode review(World& world, const Request&) {
    if (world.tallyOf("game.reviewed") == 0) grant(world, {.cash = kReviewCash});
    world.tally("game.reviewed");
    return withTeam(world);
}

void addLeagueSummary(World& world, JSONNode& lobby) {
    const Season& season = seasonOf(world);
    if (season.stage == Stage::None) return;
    const Standing user = standingOf(world, kUserClubId);
    const Series* series = season.userSeries();
    const int wins = series ? series->winsOf(kUserClubId) : 0;
    lobby.set("leagueSummary",
              object({{"leagueGrade", season.grade},
                      {"offSeason", season.stage > Stage::Result},
                      {"leagueMode", season.isPostSeason() ? "PS" : "PR"},
                      {"prInfo", object({{"roundNo", season.roundsPlayed() + 1},
                                         {"maxRoundNo", season.rules().rounds},
                                         {"leagueCode", user.league},
                                         {"divisionCode", user.division},
                                         {"divisionRank", user.rank}})},
                      {"psInfo", object({{"psMode", season.postSeasonRound()},
                                         {"psWinCnt", wins},
                                         {"psLoseCnt", series ? series->gamesPlayed() - wins : 0}})}}));
}

}  // namespace

void addLeagueRoutes(Routes& routes) {
    routes.post("/leagues/@current", currentLeague);
    routes.post("/leagues/@current/selectLeague", selectLeague);
    routes.post("/leagues/@current/proceed", proceed);
    routes.post("/leagues/@current/rest", rest);
    routes.get("/leagues/@current/leaders", leaders);
    routes.post("/review", review);
    routes.contribute("mainInfo", addLeagueSummary);
    routes.contribute("league.PR_RESULT",
                      [](World& world, JSONNode& answer) { answer.set("teamStat", teamStatJson(world)); });

    routes.variant("no-league");      // season: between seasons, the highest grade just opened
    routes.variant("brief");          // no-league: three rounds at any grade
    routes.variant("rest-day");       // season: today is one
    routes.variant("season-result");  // season: the regular season has just ended
    routes.variant("bracket");        // postseason: the round just drawn, not two games in
    routes.variant("league-final");   // postseason: in the league's championship series
    routes.variant("final");          // postseason: in the final
    routes.variant("awards");         // postseason: all played, at the title holders
    routes.variant("losing");         // a club that misses the post-season
    routes.variant("match-point");    // every series of the user's begins one win from its end
    routes.variant("slow-league");    // creating, playing and resting take three polls
}

}  // namespace practice
