/*
 * Builds the live mode's front page and pays out the points that the user's line-up earned.
 * Everything on the page looks back to yesterday, the last finished day. LiveEarnings holds the
 * two days that steer it: the first day that can earn, and the latest day collected. Collecting
 * moves the second one on, after which the page no longer offers that day's points.
 */
#include "practice/world/LiveRankings.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {
namespace {

constexpr int kGraphDays = 10;
constexpr int kTopCards = 3;
constexpr int kBestPlayers = 20;

bool hasPointsToCollect(World& world) {
    // On day 12 with day 10 collected, 10 < 11 holds and yesterday's points are waiting.
    return world.state<LiveEarnings>().collectedDay < liveDay(world) - 1;
}

JSONNode dailyPointJson(World& world, int day) {
    // The line-up of that day, which need not be the current one.
    const LiveLineUp& lineUp = lineUpOn(world, day);
    JSONNode points = object();
    for (int slot = 0; slot < kLiveSlotCount; ++slot) {
        // An empty slot holds 0 and gives null, which stays distinct from a card that earned 0
        // points.
        const auto earned = lineUp[slot] ? cardPointsOn(world, liveCard(world, lineUp[slot]), day) : std::nullopt;
        // The first slot has a key of its own, "clp"; the others add "Lp" to their slot key.
        points.set(slot == 0 ? "clp" : fmt::format("{}Lp", kLiveSlotKeys[slot]), earned ? JSONNode(*earned) : nullptr);
    }
    return cardListJson(cardsOf(world, lineUp))
        .set("teamPoint", object({{"dateId", liveDateId(day)},
                                  {"totalLp", teamPointsOn(world, day)},
                                  {"roster", lineUpJson(lineUp)},
                                  {"point", points}}));
}

JSONNode teamRanksJson(World& world, int lastDay) {
    JSONNode days = JSONNode::array();
    // With lastDay 20 the graph covers days 11 to 20, or fewer if the first earning day is later.
    // A first day after lastDay leaves it empty.
    for (int day = std::max(world.state<LiveEarnings>().firstDay, lastDay - kGraphDays + 1); day <= lastDay; ++day) {
        const std::vector<RankedClub> clubs = rankClubs(world, day, 1);
        const auto own = std::ranges::find(clubs, world.club().id, &RankedClub::teamId);
        days.push(object({{"dateId", liveDateId(day)}, {"point", own->points}, {"rank", own - clubs.begin() + 1}}));
    }
    return days;
}

JSONNode liveMain(World& world, const Request&) {
    liveCollection(world);
    const int yesterday = liveDay(world) - 1;
    const auto best = [&](bool pitchers) {
        return rankedPlayersJson(world, kBestPlayers, [=](const PlayerInfo& p) { return p.isPitcher() == pitchers; });
    };
    std::vector<LiveCard> ownCards;
    // Before the first earning day is over there is no past line-up to show, so the list stays
    // empty.
    if (world.state<LiveEarnings>().firstDay <= yesterday) ownCards = cardsOf(world, lineUpOn(world, yesterday));
    return liveAnswer(world,
                      object({{"teamRanks", teamRanksJson(world, yesterday)},
                              {"topPlayers", rankedCardsJson(world, ownCards, kTopCards)},
                              {"playerRanks", object({{"bat", best(false)}, {"pit", best(true)}})},
                              {"dailyPoint", hasPointsToCollect(world) ? dailyPointJson(world, yesterday) : nullptr}}));
}

JSONNode receiveDailyPoint(World& world, const Request& request) {
    const int day = dayOfDateId(request.number("dateId"));
    LiveEarnings& earnings = world.state<LiveEarnings>();
    // Today's points cannot be taken yet, nor can those from before the user's first earning day.
    if (day >= liveDay(world) || day < earnings.firstDay) throw Refusal{"NOT_EXIST_LIVE_TEAM_POINT"};
    // One mark covers all earlier days: collecting day 11 also closes day 10, whether or not it
    // was paid.
    if (day <= earnings.collectedDay) throw Refusal{"ALREADY_RECEIVE_LIVE_TEAM_POINT"};
    // A day that ended below zero pays nothing and takes no lp away, yet still counts as
    // collected.
    world.club().lp += std::max(teamPointsOn(world, day), 0);
    earnings.collectedDay = day;
    return liveAnswer(world);
}

}  // namespace

void addLiveMainRoutes(Routes& routes) {
    routes.get("/live/main", liveMain);
    routes.post("/live/main/receiveDailyPoint", receiveDailyPoint);
    routes.get("/modeSelect", [](World& world, const Request&) { return world.complete("modeSelect"); });
    routes.variant("daily-points");
}

}  // namespace practice
