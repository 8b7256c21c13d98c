/*
 * Closes the season: title holders, awards, the result with its prizes, and the farewell of
 * retiring franchise players. The merit functions rank the players, podium picks the best, and
 * both the awards shown and the prizes paid rest on the same ranking. receiveReward pays the
 * prizes, notes in the Season who retires, and advances it. addRetiring then shows those players,
 * and retire releases them when the owner's visit begins.
 */
#include <fmt/format.h>

#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Managers.h"
#include "practice/world/Reward.h"
#include "practice/world/SeasonAnswers.h"
#include "practice/world/SeasonLeaders.h"

// From the title holders to the off-season's door.
namespace practice {
namespace {

constexpr std::size_t kAwardPlaces = 3;
/// The seasons with the club after which a franchise player signs no further contract.
constexpr int kCareerSeasons = 12;

// Weighs a season at bat: 150 hits, 30 home runs, 90 runs batted in, 80 runs and 10 steals make
// 300 + 120 + 90 + 80 + 10 = 600.
int battingMerit(const SeasonPlayer& player) {
    const StatLine::Batting& bat = player.line.bat;
    return 2 * bat.hits + 4 * bat.homeRuns + bat.runsBattedIn + bat.runs + bat.steals;
}

// Weighs a season of pitching: 600 outs, 15 wins, 180 strikeouts and 70 earned runs make 600 + 120
// + 180 - 280 = 620. Many earned runs can push it below zero.
int pitchingMerit(const SeasonPlayer& player) {
    const StatLine::Pitching& pit = player.line.pit;
    return pit.outs + 8 * pit.wins + 4 * pit.saves + pit.strikeouts - 4 * pit.earnedRuns;
}

using Merit = int (*)(const SeasonPlayer&);

// Works on its own copy of the list. The stable sort keeps equal players in their given order, so
// repeated calls agree on the winner, and a list shorter than three is returned whole.
std::vector<SeasonPlayer> podium(std::vector<SeasonPlayer> players, Merit merit) {
    std::ranges::stable_sort(players, std::greater(), merit);
    players.resize(std::min(players.size(), kAwardPlaces));
    return players;
}

JSONNode honouredJson(World& world, const SeasonPlayer& player) {
    const auto& [bat, pit] = player.line;
    return object({{"player", simplePlayerJson(world.catalogue.player(player.owned->id), player.owned->overall)
                                  .set("fchiseStarCnt", player.club->starsOf(player.owned->id))},
                   {"teamPlayer", teamPlayerJson(world, *player.club, *player.owned)},
                   {"myPlayer", player.club->id == kUserClubId},
                   {"teamName", player.club->name},
                   {"teamCode", player.club->code},
                   {"avgStr", averageText(bat.average())},
                   {"hrStr", std::to_string(bat.homeRuns)},
                   {"rbiStr", std::to_string(bat.runsBattedIn)},
                   {"opsStr", averageText(bat.onBase() + bat.slugging())},
                   {"winStr", std::to_string(pit.wins)},
                   {"eraStr", fmt::format("{:.2f}", pit.era())},
                   {"ipStr", fmt::format("{}.{}", pit.outs / 3, pit.outs % 3)}});
}

int awardAp(World& world) {
    const std::vector<SeasonPrize> prizes = seasonPrizes(seasonOf(world).rules());
    // Relies on the season's prizes holding an "AWARD" entry, because the place found is read
    // directly.
    return std::ranges::find(prizes, std::string_view("AWARD"), &SeasonPrize::code)->ap;
}

void addAward(World& world, JSONNode& answer) {
    const auto places = [&](Merit merit) {
        int rank = 0;
        return arrayOf(podium(seasonPlayers(world), merit),
                       [&](const SeasonPlayer& player) { return honouredJson(world, player).set("rank", ++rank); });
    };
    answer.set("award", object({{"mvpPlayers", places(battingMerit)},
                                {"kavPlayers", places(pitchingMerit)},
                                {"mvpRewardAp", awardAp(world)},
                                {"kavRewardAp", awardAp(world)}}));
}

/// The titles and awards that went to the user's players.
int honoursWon(World& world) {
    int count = 0;
    const JSONNode ownRanks = leadersJson(world)["myPlayerRank"];
    // The comparison counts as 1 or 0, so each category led by a player of the user adds one.
    for (const JSONNode& category : ownRanks) count += category["rank"].asInt() == 1;
    for (const Merit merit : {battingMerit, pitchingMerit}) {
        // Taking the front needs at least one player in the season.
        count += podium(seasonPlayers(world), merit).front().club->id == kUserClubId;
    }
    return count;
}

/// The season's prizes, each with the `ap` that the user has earned of it.
std::vector<SeasonPrize> earnedPrizes(World& world) {
    const Standing user = standingOf(world, kUserClubId);
    const auto share = [](const SeasonPrize& prize, bool isEarned) { return isEarned ? prize.maxAp : 0; };
    // Reads prize.ap as the step per rank or honour and gives back the sum earned. With a maxAp of
    // 5000 and an ap of 1000, third place earns 5000 - 2 * 1000 = 3000. A code without a line of
    // its own is paid to the champion.
    const auto earned = [&](const SeasonPrize& prize) {
        const std::string_view code = prize.code;
        if (code == "RANK") return prize.maxAp - (user.rank - 1) * prize.ap;
        if (code == "AWARD") return honoursWon(world) * prize.ap;
        if (code == "POST_SEASON") return share(prize, user.bracketSlot != 0);
        if (code == "DS") return share(prize, user.postSeasonRank == 2 || user.postSeasonRank == 3);
        if (code == "CS") return share(prize, user.postSeasonRank == 2);
        if (code == "WS") return share(prize, user.finalRank == 1);
        return share(prize, isUserChampion(world));
    };
    std::vector<SeasonPrize> prizes = seasonPrizes(seasonOf(world).rules());
    // Replaces the step in ap with the sum earned, after earned has read it. The clamp turns a low
    // rank into 0 where the subtraction would go negative: seventh place in the example above
    // comes to -1000.
    for (SeasonPrize& prize : prizes) prize.ap = std::clamp(earned(prize), 0, prize.maxAp);
    return prizes;
}

void addResult(World& world, JSONNode& answer) {
    std::vector<SeasonPlayer> own = seasonPlayers(world);
    std::erase_if(own, [](const SeasonPlayer& player) { return player.club->id != kUserClubId; });
    // Judges each player by the better of his two merits. Without a player of the user the place
    // found is the end, and bestPlayer is left out of the answer.
    const auto best = std::ranges::max_element(
        own, {}, [](const SeasonPlayer& player) { return std::max(battingMerit(player), pitchingMerit(player)); });
    if (best != own.end()) answer.set("bestPlayer", honouredJson(world, *best));
    answer.set("teamStat", teamStatJson(world));
    answer.set("rewards", arrayOf(earnedPrizes(world), prizeJson));
}

// Adds to the manager's lasting totals, so it must run once per season and is tied to entering the
// title holders.
void creditManager(World& world, JSONNode&) {
    const Standing user = standingOf(world, kUserClubId);
    TeamManager& manager = world.state<TeamManager>();
    manager.leagueTitles += user.postSeasonRank == 2 || isUserChampion(world);
    manager.championships += user.finalRank == 1;
}

/// Platinum players of the club's own making, at the end of a contract and of a long career.
std::vector<int> retiringPlayers(World& world) {
    std::vector<int> ids;
    for (const OwnedPlayer& owned : world.club().players) {
        if (world.catalogue.player(owned.id).grade() != "P" || owned.wasFreeAgent) continue;
        // Called before turnYear, so a season equal to contractSeasons is already the contract's
        // last. A player in season 3 of 3 retires with 12 seasons at the club, but not with 11.
        const bool isThrough = owned.season >= owned.contractSeasons && owned.totalSeasons >= kCareerSeasons;
        // The scenario "retiring" lets the first player who passes the grade and origin test
        // retire early, if nobody is on the list yet.
        if (isThrough || (world.scenario.has("retiring") && ids.empty())) ids.push_back(owned.id);
    }
    return ids;
}

void addRetiring(World& world, JSONNode& answer) {
    const Club& club = world.club();
    JSONNode players = JSONNode::array();
    for (const int id : seasonOf(world).retiringIds) {
        // The ids were noted earlier, so one that is no longer in the club is passed over.
        if (const OwnedPlayer* owned = club.find(id)) players.push(teamPlayerJson(world, club, *owned));
    }
    answer.set("fchiseTeamPlayers", players);
}

void retire(World& world, JSONNode&) {
    Club& club = world.club();
    // The exchange empties the saved list as it hands it over, so running this again releases
    // nobody twice.
    for (const int id : std::exchange(seasonOf(world).retiringIds, {})) {
        if (!club.find(id)) continue;
        club.release(id, world.catalogue);
        // At the limit the star is capped and the player still leaves, whereas registering him by
        // hand is refused there.
        club.franchiseStars[id] = std::min(club.starsOf(id) + 1, Club::kMostStars);
    }
}

JSONNode receiveReward(World& world, const Request&) {
    Season& season = runningSeason(world);
    if (season.stage != Season::Stage::Result) throw Refusal{"INVALID_PARAMS"};
    Reward reward;
    for (const SeasonPrize& prize : earnedPrizes(world)) reward.ap += prize.ap;
    const JSONNode granted = grant(world, reward);
    // The list must be written before the season advances, because the steps that follow read it.
    season.retiringIds = retiringPlayers(world);
    advanceSeason(world);
    return withTeam(world, object({{"reward", granted}}));
}

}  // namespace

void addSeasonEndRoutes(Routes& routes) {
    routes.post("/leagues/@current/reward", receiveReward);
    routes.contribute("league.TITLE_HOLDER",
                      [](World& world, JSONNode& answer) { answer.set("titleHolders", leadersJson(world)); });
    routes.contribute("league.AWARD", addAward);
    routes.contribute("league.RESULT", addResult);
    routes.contribute("league.FRANCHISE", addRetiring);
    routes.contribute("league.entered.TITLE_HOLDER", creditManager);
    // Tied to the step after the farewell, since addRetiring has to find the players still in the
    // club.
    routes.contribute("league.entered.OWNER_VISIT", retire);
    routes.variant("retiring");  // a platinum player retires when the season's reward is taken
}

}  // namespace practice
