/*
 * Runs the winter between two seasons in four steps: the owner's gift, the manager's contract, the
 * renewals and the signing of free agents. Handlers under "league.entered" change the state as a
 * step opens, those under the plain "league" names fill in its answer, and the posts carry out the
 * user's choice once requireStage has checked the step. Candidates and free agents are drawn into
 * OffSeason, and later requests are checked against those ids. Choosing a gift or closing a
 * manager deal also calls advanceSeason, so code after that call meets the state of the next step.
 */
#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Contracts.h"
#include "practice/world/Managers.h"
#include "practice/world/Reward.h"
#include "practice/world/Season.h"

namespace practice {
namespace {

using Stage = Season::Stage;

constexpr int kCandidateCount = 3;
/// The appointment screen's layout shows it on its button.
constexpr int kRefreshPrice = 500;
constexpr int kFreeAgentCount = 5;
constexpr int kFreeAgentSeasons = 3;
constexpr std::size_t kMostSignings = 2;

// One gift of the owner. The pointer to a member of Reward lets a row in kSupports say which field
// it fills: choice 2 makes chooseSupport set reward.cash to 30. The figure inside the name is
// plain text and must be changed together with the amount.
struct Support {
    int number;
    const char* name;
    const char* itemCode;
    int Reward::*field;
    int amount;
};
constexpr Support kSupports[] = {{1, "12,000 AP for the payroll", "AP", &Reward::ap, 12000},
                                 {2, "30 gems to spend freely", "CASH", &Reward::cash, 30},
                                 {3, "10 energy for spring training", "ENERGY", &Reward::energy, 10},
                                 {4, "5 tickets for the ladder", "TICKET", &Reward::ticket, 5}};

/// Who is on offer this winter; drawn when the step begins.
struct OffSeason {
    static constexpr auto kName = "offSeason";

    std::vector<int> managerIds;
    std::vector<int> freeAgentIds;
    std::set<int> signedIds;
    PRACTICE_SAVED(managerIds, freeAgentIds, signedIds)

    /// The scenario "offseason" has reserves to decide on, too.
    void start(World& world) {
        if (world.scenario.stage != Scenario::Stage::OffSeason) return;
        Club& club = world.club();
        // Puts the first, third, fifth and so on of the players outside the line-up into the last
        // season of their contract. turnYear then lifts season above contractSeasons, and isDue
        // finds them. The counter rises for reserves alone, because the line-up test comes first
        // and cuts the condition short.
        for (int reserves = 0; OwnedPlayer & owned : club.players) {
            if (club.isInLineUp(owned.id) || reserves++ % 2 != 0) continue;
            owned.season = owned.contractSeasons;
            owned.totalSeasons = std::max(owned.totalSeasons, owned.season);
        }
    }
};

void requireStage(World& world, Stage stage, const char* refusal = "INVALID_PARAMS") {
    if (runningSeason(world).stage != stage) throw Refusal{refusal};
}

// The owner's visit

void addSupports(World&, JSONNode& answer) {
    answer.set("rewardList", arrayOf(kSupports, [](const Support& support) {
                   return object({{"choiceNum", support.number}, {"rewardName", support.name}});
               }));
}

JSONNode chooseSupport(World& world, const Request& request) {
    requireStage(world, Stage::OwnerVisit, "OWNER_REWARD_CHOICE");
    const Support* support = std::ranges::find(kSupports, request.number("choiceNum"), &Support::number);
    if (support == std::end(kSupports)) throw Refusal{"CHOICE_VALUE"};
    Reward reward;
    reward.*support->field = support->amount;
    // The gift is granted while the visit is still the current step. Once the season has advanced,
    // requireStage turns a second choice away.
    grant(world, reward);
    advanceSeason(world);
    return object(
        {{"msgCode", "OWNER_SUPPORT"}, {"rewardItemCode", support->itemCode}, {"dwItemValue", support->amount}});
}

// The manager

void drawCandidates(World& world) {
    Random random = world.draw();
    world.state<OffSeason>().managerIds = drawManagerIds(random, kCandidateCount, world.state<TeamManager>().managerId);
}

JSONNode candidatesJson(World& world) {
    return arrayOf(world.state<OffSeason>().managerIds, [&](int id) { return managerJson(managerInfo(world, id)); });
}

JSONNode refreshCandidates(World& world, const Request&) {
    requireStage(world, Stage::ContractManager);
    world.club().pay("AP", kRefreshPrice);
    // The new draw overwrites managerIds, so a manager from the earlier list can be appointed only
    // if he is drawn again.
    drawCandidates(world);
    return object({{"managerList", candidatesJson(world)}});
}

/// Pays and ends the step. That turns the year, so the new contract is written afterwards.
TeamManager& closeManagerDeal(World& world, int managerId, int seasons) {
    requireStage(world, Stage::ContractManager);
    world.club().pay("AP", managerInfo(world, managerId).price(seasons));
    // Entering the renewals runs turnYear, which calls beginNextSeason on the manager's state. The
    // callers apply appoint or extend to the state returned below, so that step works on the old
    // contract and not on the new one.
    advanceSeason(world);
    return world.state<TeamManager>();
}

JSONNode changeManager(World& world, const Request& request) {
    const int managerId = request.number("managerId");
    const int seasons = request.number("plusSeason");
    // Must come before closeManagerDeal, which pays and moves the season on; a refusal after it
    // would be too late.
    if (std::ranges::count(world.state<OffSeason>().managerIds, managerId) == 0) throw Refusal{"NOT_EXIST_MANAGER"};
    closeManagerDeal(world, managerId, seasons).appoint(managerId, seasons);
    world.tally("manager.appointed");
    return withTeam(world);
}

JSONNode extendManager(World& world, const Request& request) {
    const int seasons = request.number("plusSeason");
    closeManagerDeal(world, world.state<TeamManager>().managerId, seasons).extend(seasons);
    return withTeam(world);
}

// Renewals

/// Everybody enters his next season, which leaves some without a contract.
void turnYear(World& world, JSONNode&) {
    world.state<TeamManager>().beginNextSeason();
    for (OwnedPlayer& owned : world.club().players) {
        ++owned.season;
        ++owned.totalSeasons;
    }
}

// Strictly greater, since season includes the one being played: under a contract of 3, a player in
// season 3 is still covered, and turnYear's step to 4 makes him due.
bool isDue(const OwnedPlayer& owned) {
    return owned.season > owned.contractSeasons;
}

void addRenewals(World& world, JSONNode& answer) {
    const Club& club = world.club();
    // The three lists below are built from this one vector, so the same position in each stands
    // for the same player.
    std::vector<OwnedPlayer> due;
    std::ranges::copy_if(club.players, std::back_inserter(due), isDue);
    const auto renewal = [&](const OwnedPlayer& owned) {
        return object({{"playerId", owned.id},
                       {"aceYN", yesNo(club.isInLineUp(owned.id))},
                       {"teamPlayer", teamPlayerJson(world, club, owned)},
                       {"renewalPrices", renewalPricesJson(world.catalogue.player(owned.id), owned)}});
    };
    answer.set("renewalPlayerList", arrayOf(due, renewal))
        .set("leagueStats", arrayOf(due, [](const OwnedPlayer& owned) { return recordsJson(owned.id, owned.league); }))
        .set("ladderStats", arrayOf(due, [](const OwnedPlayer& owned) { return recordsJson(owned.id, owned.ladder); }));
}

// The common gate of renewal and release: the step must be the renewals, and the player must
// belong to the club with his contract run out. The null test stands first because isDue reads
// through the pointer.
int duePlayerId(World& world, const Request& request) {
    requireStage(world, Stage::RenewalPlayer);
    const OwnedPlayer* owned = world.club().find(request.number("playerId"));
    if (!owned || !isDue(*owned)) throw Refusal{"INVALID_PLAYER_ID"};
    return owned->id;
}

JSONNode renewPlayer(World& world, const Request& request) {
    renewContract(world, duePlayerId(world, request), request.number("season"));
    return withTeam(world);
}

JSONNode releasePlayer(World& world, const Request& request) {
    const int playerId = duePlayerId(world, request);
    if (world.club().isInLineUp(playerId)) throw Refusal{"FIRST_PLAYER_RELEASE"};
    world.club().release(playerId, world.catalogue);
    world.tally("player.released");
    return withTeam(world);
}

// Non-tendered free agents

void drawFreeAgents(World& world, JSONNode&) {
    // Assigns a whole new OffSeason, which also empties managerIds and signedIds, so the count of
    // signings starts again at zero.
    world.state<OffSeason>() = {.freeAgentIds = drawPlayers(world, kFreeAgentCount)};
}

void addFreeAgents(World& world, JSONNode& answer) {
    const OffSeason& winter = world.state<OffSeason>();
    const auto price = [&](int id) {
        const PlayerInfo& player = world.catalogue.player(id);
        return object({{"cost", player.cost()}, {"nonTenderContractAp", renewalPrice(player, kFreeAgentSeasons)}});
    };
    // A signed player stays in the list and is marked by teamChoiceYN instead of being dropped.
    const auto entry = [&](int id) {
        return object({{"player", playerJson(world.catalogue.player(id))},
                       {"teamChoiceYN", yesNo(winter.signedIds.contains(id))}});
    };
    answer.set("priceInfos", arrayOf(winter.freeAgentIds, price))
        .set("playerList", arrayOf(winter.freeAgentIds, entry));
}

// The checks stand before the payment, so a request they turn down costs nothing. The signings are
// counted before the new one is added: with 2 ids in signedIds, a third player is refused. The
// price is worked out just as addFreeAgents shows it.
JSONNode signFreeAgent(World& world, const Request& request) {
    requireStage(world, Stage::NonTenderFa);
    OffSeason& winter = world.state<OffSeason>();
    Club& club = world.club();
    const int playerId = request.number("playerId");
    if (std::ranges::count(winter.freeAgentIds, playerId) == 0) throw Refusal{"INVALID_PLAYER_ID"};
    if (request.number("season") != kFreeAgentSeasons) throw Refusal{"SEASON_VALUE"};
    if (club.find(playerId)) throw Refusal{"POSSESSES_PLAYER"};
    if (winter.signedIds.size() >= kMostSignings) throw Refusal{"TEAM_CHOICE_CNT_OVER"};
    if (std::ssize(club.players) >= Club::kRosterLimit) throw Refusal{"EXCEED_ROSTER_LIMIT"};

    const PlayerInfo& player = world.catalogue.player(playerId);
    club.pay("AP", renewalPrice(player, kFreeAgentSeasons));
    club.sign(player).contractSeasons = kFreeAgentSeasons;
    winter.signedIds.insert(playerId);
    return withTeam(world);
}

}  // namespace

void addOffSeasonRoutes(Routes& routes) {
    const std::string base = "/leagues/@current/offseason";
    routes.contribute("league.OWNER_VISIT", addSupports);
    routes.post(base + "/ownerVisit", chooseSupport);

    routes.contribute("league.entered.CONTRACT_MANAGER", [](World& world, JSONNode&) { drawCandidates(world); });
    routes.contribute("league.CONTRACT_MANAGER", [](World& world, JSONNode& answer) {
        answer.set("teamManager", teamManagerJson(world)).set("managerList", candidatesJson(world));
    });
    routes.post(base + "/managers/refresh", refreshCandidates);
    routes.post(base + "/managers/change", changeManager);
    routes.post(base + "/managers/extend", extendManager);

    // turnYear adds to its counters, so it belongs to the entering of the step. Under the plain
    // name, building the answer again would age the players again.
    routes.contribute("league.entered.RENEWAL_PLAYER", turnYear);
    routes.contribute("league.RENEWAL_PLAYER", addRenewals);
    routes.post(base + "/players/renewal", renewPlayer);
    routes.post(base + "/players/release", releasePlayer);

    routes.contribute("league.entered.NON_TENDER_FA", drawFreeAgents);
    routes.contribute("league.NON_TENDER_FA", addFreeAgents);
    routes.post(base + "/nontenderfa/contract", signFreeAgent);
}

}  // namespace practice
