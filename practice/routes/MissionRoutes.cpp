/*
 * Offers five daily missions and a bonus for claiming three of them. Progress is not counted here:
 * the world keeps running tallies of deeds, and Missions saves what they were when the day began
 * and takes the difference. Handlers and the lobby badge go through todaysMissions, which starts a
 * new day when the date has changed. Claims are recorded in the same state, so the list sent back
 * after a claim already shows it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Reward.h"

namespace practice {
namespace {

struct Mission {
    int group;
    const char* title;
    const char* deed;
    int goal;
    int ap;
    int cash;
    int exp;
    /// How far an established club has come on the scenario's first day.
    int headStart;
};

// Each row pays either AP or cash, never both; missionsJson relies on this when it adds the two to
// get the one value shown.
constexpr Mission kMissions[] = {{1, "Play 3 matches", "match.played", 3, 600, 0, 20, 3},
                                 {2, "Win 2 league games", "league.won", 2, 800, 0, 30, 1},
                                 {3, "Hit 2 home runs", "match.homeRuns", 2, 0, 5, 20, 2},
                                 {4, "Play a ladder match", "ladder.played", 1, 500, 0, 20, 0},
                                 {5, "Strike out 15 batters", "match.strikeouts", 15, 700, 0, 20, 15}};
constexpr int kMissionsForBonus = 3;

struct Missions {
    static constexpr auto kName = "missions";
    int day = 0;
    /// The tallies as the day began, by group.
    std::map<int, int> atDawn;
    // The groups whose reward has been taken. Its size also decides whether the bonus is earned.
    std::set<int> claimed;
    bool isBonusClaimed = false;
    PRACTICE_SAVED(day, atDawn, claimed, isBonusClaimed)

    void start(World& world) {
        beginDay(world);
        if (!world.scenario.isEstablished()) return;
        // Lowering the starting mark gives progress without touching the tallies. Mission 2 has a
        // head start of 1 and so opens at 1 of 2, while mission 5 opens complete and is marked as
        // claimed below.
        for (const Mission& mission : kMissions) atDawn[mission.group] -= mission.headStart;
        claimed = {5};
    }
    // Replaces the whole state, so claims, the bonus flag and rewards not yet collected all end
    // with the day. Each mission must get its mark here, because progress uses at(), which throws
    // for a missing group.
    void beginDay(World& world) {
        *this = {.day = world.today()};
        for (const Mission& mission : kMissions) atDawn[mission.group] = world.tallyOf(mission.deed);
    }
    int progress(const World& world, const Mission& mission) const {
        // With 40 strikeouts at dawn and 62 now the difference is 22, shown as 15 of 15. The cap
        // is also what lets isClear compare for equality.
        return std::min(mission.goal, world.tallyOf(mission.deed) - atDawn.at(mission.group));
    }
    bool isClear(const World& world, const Mission& mission) const { return progress(world, mission) == mission.goal; }
    bool isBonusEarned() const { return std::ssize(claimed) >= kMissionsForBonus; }
};

Missions& todaysMissions(World& world) {
    Missions& missions = world.state<Missions>();
    // There is no timer: the new day begins with the first call that finds another date.
    if (missions.day != world.today()) missions.beginDay(world);
    return missions;
}

JSONNode missionsJson(World& world) {
    const Missions& today = todaysMissions(world);
    const auto missionJson = [&](const Mission& mission) {
        const JSONNode money = object({{"type", mission.ap > 0 ? "AP" : "CASH"}, {"value", mission.ap + mission.cash}});
        return object({{"group", mission.group},
                       {"title", mission.title},
                       {"goalCnt", mission.goal},
                       {"currCnt", today.progress(world, mission)},
                       {"clear", today.isClear(world, mission)},
                       {"rewardViews", JSONNode::array({money, object({{"type", "EXP"}, {"value", mission.exp}})})}});
    };
    // Capped, so that a fourth claim still reads as 3 of 3.
    JSONNode json = object({{"rewardDoingCnt", std::min<int>(today.claimed.size(), kMissionsForBonus)},
                            {"allRewardDoingGoalCnt", kMissionsForBonus},
                            {"recvAllRewardYN", yesNo(today.isBonusClaimed)},
                            {"dailyMissionClearResult", arrayOf(kMissions, missionJson)}});
    for (const Mission& mission : kMissions) {
        json.set(fmt::format("mission{}RewardYN", mission.group), yesNo(today.claimed.contains(mission.group)));
    }
    return withTeam(world, json);
}

JSONNode claimMission(World& world, const Request& request) {
    Missions& today = todaysMissions(world);
    const Mission* mission = std::ranges::find(kMissions, request.number("group"), &Mission::group);
    if (mission == std::end(kMissions)) throw Refusal{"NOT_EXIST_TEAM_DAILY_MISSION"};
    if (!today.isClear(world, *mission)) throw Refusal{"CAN_NOT_DAILY_MISSION_REWARD"};
    // The insert both tests and records the claim, and it comes after the check for completion so
    // that an early request does not use the claim up.
    if (!today.claimed.insert(mission->group).second) throw Refusal{"ALREADY_RECV_REWARD"};
    grant(world, {.ap = mission->ap, .cash = mission->cash, .exp = mission->exp});
    return missionsJson(world);
}

JSONNode claimBonus(World& world, const Request&) {
    Missions& today = todaysMissions(world);
    if (!today.isBonusEarned()) throw Refusal{"CAN_NOT_DAILY_MISSION_REWARD"};
    // Sets the flag and tests its old value in one step. The check above has to come first, or a
    // request made too early would spend the bonus.
    if (std::exchange(today.isBonusClaimed, true)) throw Refusal{"ALREADY_RECV_REWARD"};
    const JSONNode reward = grant(world, {.cash = 15, .exp = 50});
    return missionsJson(world).set("reward", reward);
}

void addBadge(World& world, JSONNode& summary) {
    const Missions& today = todaysMissions(world);
    const auto isClaimable = [&](const Mission& mission) {
        return today.isClear(world, mission) && !today.claimed.contains(mission.group);
    };
    // Counts the rewards waiting to be collected. An established club starts with missions 1 and 3
    // complete and unclaimed, which gives 2; the bonus adds 1 after the third claim.
    summary.set("missionBadgeNum",
                std::ranges::count_if(kMissions, isClaimable) + (today.isBonusEarned() && !today.isBonusClaimed));
}

}  // namespace

void addMissionRoutes(Routes& routes) {
    routes.post("/mission/daily/list", [](World& world, const Request&) { return missionsJson(world); });
    routes.post("/mission/daily/receiveReward", claimMission);
    routes.post("/mission/daily/allReceiveReward", claimBonus);
    routes.contribute("mainInfo", addBadge);
}

}  // namespace practice
