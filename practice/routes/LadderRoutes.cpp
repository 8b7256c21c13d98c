/*
 * Runs the user's ladder: joining a season, preparing and playing matches, collecting the reward
 * and browsing the standings. LadderSeason holds the user's progress, while rivals' standings are
 * asked for by team and season number. joinedSeason(), runningSeason() and preparedPairing() build
 * on each other, so a handler picks the strictest check it needs. A match takes prepare(), then
 * play(), then result(), linked by preparedId and lastResult. When a season is over, current()
 * shows the reward and collectReward() grants it and begins the next season.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "practice/frame/Routes.h"
#include "practice/world/Answers.h"
#include "practice/world/LadderSeason.h"
#include "practice/world/MatchDay.h"
#include "practice/world/Reward.h"

namespace practice {

namespace {

constexpr int kTopGrade = kLadderGrades - 1;

/// "50,000": the prizes are worded as the game writes its figures.
std::string grouped(int number) {
    std::string digits = std::to_string(number);
    // Works from the right, so inserted commas do not shift the places still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Stopping at 3 keeps a comma from leading the figure and
    // the unsigned index from wrapping. The number must not be negative.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, ",");
    return digits;
}

struct Prize {
    int grade;
    /// The last rank that gets it; 0 for the whole grade.
    int lastRank;
    const char* rank;
    int cash, ap, bp;
    int goldPlayers = 0;
    int tickets = 0;
};

// The first row that fits wins, so within a grade the narrower ranks come first. Each grade must
// end with a row whose lastRank is 0, because seasonReward() uses the row it finds without
// checking that there is one.
constexpr Prize kPrizes[] = {
    {5, 1, "1st", 500, 50000, 3000, 3, 5},
    {5, 5, "2nd – 5th", 300, 40000, 2400, 2, 4},
    {5, 0, "Others", 200, 30000, 2000, 1, 3},
    {4, 0, "All", 120, 20000, 1400, 1, 2},
    {3, 0, "All", 80, 14000, 900},
    {2, 0, "All", 50, 9000, 600},
    {1, 0, "All", 20, 5000, 300},
    {0, 0, "All", 10, 2000, 100},
};

// The guard for handlers that still work after the season is over, such as the result, the logs
// and the reward.
LadderSeason& joinedSeason(World& world) {
    LadderSeason& season = ladderOf(world);
    if (!season.isJoined) throw Refusal{"NOT_EXIST_LADDER_TEAM"};
    return season;
}

// Stricter than joinedSeason(): preparing and playing also need a season that has not ended.
LadderSeason& runningSeason(World& world) {
    LadderSeason& season = joinedSeason(world);
    if (season.isOver(world)) throw Refusal{"CANNOT_PLAY_LADDER"};
    return season;
}

JSONNode seasonJson(const LadderSeason& season) {
    // Only the number and the end are read from the season; the start is counted back from the end
    // by the fixed length. Dividing the date id by 10000 drops month and day: 20310415 gives 2031.
    return object({{"no", season.number},
                   {"year", dateId(season.endsAt) / 10000},
                   {"endDate", season.endsAt},
                   {"startDateStr", formatTime(season.endsAt - kLadderSeasonLength, "%Y.%m.%d")},
                   {"endDateStr", formatTime(season.endsAt - kSecond, "%Y.%m.%d")}});
}

// The season supplies the group and the naming of grades, the standing supplies the grade itself,
// so the two may come from different seasons.
JSONNode tierJson(const LadderSeason& season, const LadderStanding& standing) {
    return object({{"ladderGroupCode", season.groupCode()},
                   {"ladderGradeCode", season.gradeCode(standing.grade())},
                   {"subGrade", standing.subGrade()}});
}

/// A club in this season or, with `seasonsAgo`, in an earlier one, of which the user's part is not kept.
JSONNode clubJson(World& world, const LadderStanding& standing, int seasonsAgo = 0) {
    const LadderSeason& season = ladderOf(world);
    const Club& club = world.clubById(standing.teamId);
    // Only the season number and the rank are worked out from seasonsAgo. Points, wins and grade
    // come straight from the standing, so the caller must pass one that belongs to the same
    // season.
    const int number = season.number - seasonsAgo;
    const LadderStanding* own = seasonsAgo == 0 ? &season.own : nullptr;
    return tierJson(season, standing)
        .merge(object({{"teamId", club.id},
                       {"teamName", club.name},
                       {"teamCode", club.code},
                       {"country", club.country},
                       {"point", standing.point},
                       {"winCnt", standing.wins},
                       {"loseCnt", standing.losses},
                       {"rank", ladderRank(world, number, standing, own)},
                       {"seasonNo", number}}));
}

JSONNode ownJson(World& world) {
    const LadderSeason& season = ladderOf(world);
    // One signed streak serves both counts: 3 gives three wins in a row and no losses, -2 gives no
    // wins and two losses.
    return clubJson(world, season.own)
        .merge(object({{"contWinCnt", std::max(season.streak, 0)}, {"contLoseCnt", std::max(-season.streak, 0)}}));
}

JSONNode rivalJson(World& world, int teamId) {
    return clubJson(world, rivalStanding(world, teamId, ladderOf(world).number));
}

JSONNode matchUpsJson(World& world, const LadderSeason& season) {
    JSONNode list = JSONNode::array();
    for (const LadderMatch& match : season.matchUps) {
        // The decoration honours last season's rank, so both the standing and the rank are taken
        // from one season back.
        const int lastRank = clubJson(world, rivalStanding(world, match.rivalId, season.number - 1), 1)["rank"].asInt();
        // A remainder of 1 picks ranks 1, kRivalsPerGrade + 1, 2 * kRivalsPerGrade + 1 and so on,
        // the first of every block of that size. Rank 1 is picked too, but gets its own decoration
        // below.
        const bool ledItsGrade = lastRank % kRivalsPerGrade == 1;
        const JSONNode score = object({{"myScore", match.runsFor}, {"otherScore", match.runsAgainst}});
        // A rival not yet played has a null score, so that it cannot be taken for 0 to 0.
        list.push(object({{"listOrder", list.size() + 1},
                          {"playYN", yesNo(match.playedAt != 0)},
                          {"score", match.playedAt != 0 ? score : JSONNode(nullptr)},
                          {"matchTeam", rivalJson(world, match.rivalId)},
                          {"ladderDecoType", lastRank == 1 ? "RANK1"
                                             : ledItsGrade ? "DEFAULT"
                                                           : ""}}));
    }
    return list;
}

/// Drawn once, so that the players shown are the players given.
Reward seasonReward(World& world) {
    LadderSeason& season = ladderOf(world);
    // The first call fixes the reward for good, rank and grade included, so this may be called
    // only once the season is over. Both callers check that first.
    if (season.reward) return *season.reward;
    const int rank = ladderRank(world, season.number, season.own, &season.own);
    // Rank 3 in grade 5 passes over the row for rank 1 and takes the one up to rank 5: 300 cash,
    // 40,000 AP, two gold players and four tickets.
    const Prize& prize = *std::ranges::find_if(kPrizes, [&](const Prize& each) {
        return each.grade == season.own.grade() && (each.lastRank == 0 || rank <= each.lastRank);
    });
    Reward reward{
        .ap = prize.ap, .bp = prize.bp, .cash = prize.cash, .players = drawPlayers(world, prize.goldPlayers, "G")};
    if (prize.tickets > 0) reward.items["TICKET_1"] = prize.tickets;
    // The assignment yields the stored optional, so the caller gets a copy of exactly what was
    // kept.
    return *(season.reward = reward);
}

// The client's entry to the ladder, answered in one of three modes: JOIN before joining, REWARD
// once the season is over, PLAY otherwise. Joining is tested first, so a user who did not take
// part is never shown a reward.
JSONNode current(World& world, const Request&) {
    const LadderSeason& season = ladderOf(world);
    JSONNode answer = world.complete("news", object({{"seasonInfo", seasonJson(season)}}));
    if (!season.isJoined) {
        // A club in league grade 0 sees both groups closed. Otherwise just the one the season
        // assigns is open, which is also the only one join() accepts.
        const bool isOpen = world.club().leagueGrade > 0;
        const JSONNode groups = JSONNode::array(
            {object({{"ladderGroupCode", "BEGINNER"}, {"joinable", isOpen && !season.isProfessional}}),
             object({{"ladderGroupCode", "PROFESSIONAL"}, {"joinable", isOpen && season.isProfessional}})});
        return answer.set("mode", "JOIN").set("joinInfo", object({{"groups", groups}}));
    }

    JSONNode info = object({{"ladderTeam", ownJson(world)},
                            {"grade", tierJson(season, season.own).set("maxBall", season.own.maxBall())},
                            {"ball", season.balls}});
    if (season.isOver(world)) {
        // Built only so that tierJson() names the next grade in the group the user will be in
        // then, which can differ from the present one.
        const LadderSeason next{.isProfessional = season.isProfessionalNext()};
        // Showing the reward is what draws it, if it has not been drawn before.
        info.set("reward", rewardJson(world, seasonReward(world)));
        return answer.set("mode", "REWARD")
            .set("rewardInfo", info.set("nextSeasonGrade", tierJson(next, season.nextStanding())));
    }
    info.set("matchTeams", matchUpsJson(world, season)).set("existNoti", season.hasUnseenDefence);
    // An id of 0 tells that no match has been prepared.
    return answer.set("mode", "PLAY").set("playInfo", info.set("resumeMatchTeamId", season.preparedId));
}

JSONNode join(World& world, const Request& request) {
    LadderSeason& season = ladderOf(world);
    if (season.isJoined) throw Refusal{"ALREADY_JOINED_LADDER"};
    // The user cannot choose a group; the request has to name the one already assigned.
    if (request.text("group") != season.groupCode()) throw Refusal{"CANNOT_JOIN_LADDER_GROUP"};
    season.isJoined = true;
    season.drawMatchUps(world);
    world.tally("ladder.joined");
    return object();
}

JSONNode rewardTable(World& world, const Request& request) {
    // Serves only to name the grades of the group asked for. Both groups share one table of
    // prizes, and any group other than "PROFESSIONAL" gets the beginners' names.
    const LadderSeason group{.isProfessional = request.text("group") == "PROFESSIONAL"};
    const auto rowJson = [&](const Prize& prize) {
        std::string wording =
            fmt::format("{} gems, {} AP, {} BP", grouped(prize.cash), grouped(prize.ap), grouped(prize.bp));
        // Rows without gold players end after BP. The top row reads "500 gems, 50,000 AP, 3,000
        // BP, gold player x3, ticket x5".
        if (prize.goldPlayers > 0)
            wording += fmt::format(", gold player x{}, ticket x{}", prize.goldPlayers, prize.tickets);
        return object({{"ladderGradeCode", group.gradeCode(prize.grade)}, {"rank", prize.rank}, {"reward", wording}});
    };
    return withTeam(world, object({{"rewardInfo", arrayOf(kPrizes, rowJson)}}));
}

JSONNode collectReward(World& world, const Request&) {
    LadderSeason& season = joinedSeason(world);
    if (!season.isOver(world)) throw Refusal{"INVALID_PARAMS"};
    // Granted before the next season begins, because the reward belongs to the final standing of
    // the one that is ending.
    const JSONNode reward = grant(world, seasonReward(world));
    season.beginNext(world);
    return withTeam(world, object({{"reward", reward}}));
}

// Turns the rival chosen in prepare() into a pairing. resume() and play() both go through here, so
// the match shown and the match played are built from the same fields.
Pairing preparedPairing(World& world) {
    const LadderSeason& season = runningSeason(world);
    if (season.preparedId == 0) throw Refusal{"NOT_EXIST_LADDER_MATCH_TEAM"};
    return {.kind = Pairing::Kind::Ladder, .opponentId = season.preparedId, .opponentTurn = season.own.wins};
}

/// Without "team", by which the client tells a ladder match from a league match.
JSONNode resume(World& world, const Request&) {
    const Pairing pairing = preparedPairing(world);
    JSONNode info = gameInfoJson(world, pairing);
    info.set("homeLadderTeam", ownJson(world)).set("awayLadderTeam", rivalJson(world, pairing.opponentId));
    return object({{"gameInfo", info}});
}

JSONNode prepare(World& world, const Request& request) {
    LadderSeason& season = runningSeason(world);
    const auto matchUp = std::ranges::find(season.matchUps, request.number("teamId"), &LadderMatch::rivalId);
    // Only a rival from the current draw who has not been played yet can be prepared.
    if (matchUp == season.matchUps.end() || matchUp->playedAt != 0) throw Refusal{"NOT_EXIST_LADDER_MATCH_TEAM"};
    // Checked before the choice is stored, so a throw here leaves an earlier preparation as it
    // was.
    checkAdmission(world, Pairing::Kind::Ladder, request.text("playForce") == "true");
    season.preparedId = matchUp->rivalId;
    // Preparing and resuming give the same answer, so the client can come back to a prepared match
    // at any time before playing it.
    return resume(world, request);
}

JSONNode play(World& world, const Request& request) {
    // A copy, so the opponent's id is still at hand after recordMatch() has changed the season.
    const Pairing pairing = preparedPairing(world);
    PlayedMatch played = playMatch(world, pairing, request);
    LadderSeason& season = ladderOf(world);
    // Read before recordMatch(), which may change the points: with 1200 before and a change of 15,
    // the client gets 1200 and 15, and the rival's change is shown as -15.
    const int pointsBefore = season.own.point;
    const int delta = season.recordMatch(world, played.runsFor, played.runsAgainst);
    // Kept for result(), since this answer only reports that the match has started.
    season.lastResult =
        played.gameResult.merge(object({{"homePoint", pointsBefore},
                                        {"homePointDelta", delta},
                                        {"awayPoint", rivalStanding(world, pairing.opponentId, season.number).point},
                                        {"awayPointDelta", -delta}}));
    return matchStartedJson(world, played);
}

JSONNode result(World& world, const Request&) {
    // Needs a joined season but not a running one, so the last result can still be read after the
    // season has ended.
    const LadderSeason& season = joinedSeason(world);
    if (season.lastResult.empty()) throw Refusal{"NOT_EXIST_LADDER_MATCH_TEAM"};
    return withTeam(world, object({{"status", "FINISHED"}, {"gameResult", season.lastResult}}));
}

JSONNode gameLogs(World& world, const Request&) {
    LadderSeason& season = joinedSeason(world);
    // Opening the logs counts as seeing the defences, which clears the notice in the lobby and on
    // the ladder page.
    season.hasUnseenDefence = false;
    // Score and points are those of the match, but the rival is shown with the standing of the
    // present moment.
    const auto entryJson = [&](const LadderMatch& match) {
        return object({{"matchTeamId", match.rivalId},
                       {"myScore", match.runsFor},
                       {"otherScore", match.runsAgainst},
                       {"deltaPoint", match.deltaPoint},
                       {"dateStr", formatTime(match.playedAt, "%m.%d  %H:%M")},
                       {"matchTeam", rivalJson(world, match.rivalId)}});
    };
    return object({{"ladderTeam", ownJson(world)},
                   {"atkGames", arrayOf(season.attacks, entryJson)},
                   {"defGames", arrayOf(season.defences, entryJson)}});
}

/// A season that is over and not yet rewarded is already the previous one.
JSONNode leaderboard(World& world, const Request& request) {
    const LadderSeason& season = joinedSeason(world);
    // Gives 0 or 1. For a season that is over, "@prev" therefore means the number still held here,
    // and the user's own standing is part of the board.
    const int seasonsAgo = request.text("season") == "@prev" && !season.isOver(world);
    // The user's own grade is shown unless the request names another.
    int grade = season.own.grade();
    if (const std::string code = request.text("grade"); !code.empty()) {
        // Searches from the top grade down. Grade 0 is tested before the next step, so an unknown
        // code is refused and gradeCode() never gets a negative grade.
        for (grade = kTopGrade; code != season.gradeCode(grade); --grade) {
            if (grade == 0) throw Refusal{"NOT_EXIST_LADDER_GRADE"};
        }
    }
    const auto board = ladderBoard(world, season.number - seasonsAgo, grade, seasonsAgo == 0 ? &season.own : nullptr);
    return object({{"seasonInfo", seasonJson(season)},
                   {"ladderTeam", ownJson(world)},
                   {"topTeams", arrayOf(board, [&](const auto& club) { return clubJson(world, club, seasonsAgo); })}});
}

JSONNode winners(World& world, const Request&) {
    const LadderSeason& season = ladderOf(world);
    JSONNode list = JSONNode::array();
    // A running season has no winner yet, so the list starts one season back; a finished one is
    // included. While season 4 runs, the winners are those of seasons 3, 2 and 1, and during
    // season 1 the list is empty.
    for (int ago = season.isOver(world) ? 0 : 1; ago < season.number; ++ago) {
        const auto board = ladderBoard(world, season.number - ago, kTopGrade, ago == 0 ? &season.own : nullptr);
        // The board's first entry is the winner, so a board must have at least one.
        list.push(clubJson(world, board.front(), ago));
    }
    return object({{"winners", list}});
}

void addSummary(World& world, JSONNode& lobby) {
    const LadderSeason& season = ladderOf(world);
    // Users outside the ladder get no summary at all in the lobby.
    if (!season.isJoined) return;
    JSONNode summary = tierJson(season, season.own);
    lobby.set("ladderSummary", summary.set("existNoti", season.hasUnseenDefence).set("seasonInfo", seasonJson(season)));
}

void addStanding(World& world, JSONNode& teamInfo) {
    // The team must already be in the answer when this runs, as its id decides what is added:
    // other users get a rival's standing, the user's own club its own if joined, and any remaining
    // club nothing.
    const int teamId = teamInfo["team"]["teamId"].asInt();
    if (teamId >= kFirstOtherUserId) teamInfo.set("ladderTeam", rivalJson(world, teamId));
    if (teamId == kUserClubId && ladderOf(world).isJoined) teamInfo.set("ladderTeam", ownJson(world));
}

}  // namespace

void addLadderRoutes(Routes& routes) {
    routes.post("/ladders/@current", current);
    routes.post("/ladders/@current/{group}/join", join);
    routes.get("/ladders/@current/{group}/rewardInfo", rewardTable);
    routes.post("/ladders/@current/play/prepare/{teamId}", prepare);
    routes.post("/ladders/@current/play/resume", resume);
    routes.post("/ladders/@current/play", play);
    routes.post("/ladders/@current/result", result);
    routes.post("/ladders/@prev/reward", collectReward);
    routes.get("/ladders/{season}/gameLogs", gameLogs);
    // Both leaderboard paths share a handler; without {grade} it falls back to the user's own
    // grade.
    routes.get("/ladders/{season}/leaderboards", leaderboard);
    routes.get("/ladders/{season}/leaderboards/{grade}", leaderboard);
    routes.get("/ladders/winners/{group}", winners);
    routes.contribute("mainInfo", addSummary);
    routes.contribute("teamInfo", addStanding);
    for (const char* name : {"ladder-new", "ladder-over", "ladder-up", "ladder-down"}) routes.variant(name);
}

}  // namespace practice
