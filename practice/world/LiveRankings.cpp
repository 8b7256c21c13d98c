/*
 * Works out what cards and whole line-ups earned on a day, and ranks clubs, cards and players by
 * it. Points start from pointsOn(), are scaled by the card's multiplier and are summed over the
 * line-up held for that day. The user's club is measured this way, while its rivals get seeded
 * random points.
 */
#include "practice/world/LiveRankings.h"

#include <algorithm>

namespace practice {
namespace {

constexpr int kDaysOfHistory = 14;
constexpr int kRivals = 39;

}  // namespace

void LiveEarnings::start(World& world) {
    firstDay = liveDay(world) - (world.scenario.isEstablished() ? kDaysOfHistory : 0);
    // With "daily-points" the mark is a day further back, so yesterday lies after it.
    collectedDay = liveDay(world) - (world.scenario.has("daily-points") ? 2 : 1);
}

const LiveLineUp& lineUpOn(World& world, int day) {
    // The first request for a day stores the roster of that moment, and later roster changes leave
    // that day alone.
    return world.state<LiveEarnings>().lineUps.try_emplace(day, liveCollection(world).roster).first->second;
}

std::optional<int> cardPointsOn(World& world, const LiveCard& card, int day) {
    const std::optional<int> points = pointsOn(world, *card.player, day);
    // Integer division drops the fraction: 33 points at 150 percent give 49.
    return points ? std::optional(*points * card.multiplier() / 100) : std::nullopt;
}

int teamPointsOn(World& world, int day) {
    // Returning before lineUpOn() also avoids storing a line-up for a day before the user began.
    if (day < world.state<LiveEarnings>().firstDay) return 0;
    int sum = 0;
    for (const LiveCard& card : cardsOf(world, lineUpOn(world, day))) sum += cardPointsOn(world, card, day).value_or(0);
    return sum;
}

std::vector<RankedClub> rankClubs(World& world, int lastDay, int days) {
    std::vector<RankedClub> clubs{{world.club().id}};
    for (int rival = 0; rival < kRivals; ++rival) clubs.push_back({kFirstOtherUserId + rival});
    for (int day = lastDay; day > lastDay - days; --day) {
        // Seeding by day gives a rival the same points for a day whatever span is ranked. The
        // user's club takes no draw, so it does not shift theirs.
        Random random = world.randomFor("live.rivals", day);
        for (RankedClub& club : clubs) {
            club.points +=
                &club == &clubs.front() ? teamPointsOn(world, day) : random.between(40, 260) + random.below(240);
        }
    }
    // The user's club was added first and the sort is stable, so it wins ties.
    std::ranges::stable_sort(clubs, std::greater(), &RankedClub::points);
    return clubs;
}

JSONNode rankedCardsJson(World& world, const std::vector<LiveCard>& cards, int count) {
    // Equal points keep the order of `cards`, yet each card gets its own rank. The pointers refer
    // into `cards`, which must stay unchanged meanwhile.
    std::multimap<int, const LiveCard*, std::greater<>> byPoints;
    for (const LiveCard& card : cards) {
        if (const auto points = cardPointsOn(world, card, liveDay(world) - 1)) byPoints.emplace(*points, &card);
    }
    JSONNode list = JSONNode::array();
    for (const auto& [points, card] : byPoints) {
        if (std::cmp_equal(list.size(), count)) break;
        list.push(object({{"rank", list.size() + 1},
                          {"point", points},
                          {"kdxPlayerId", card->player->id},
                          {"playerType", card->grade},
                          {"name", card->player->name},
                          {"teamCode", card->player->teamCode},
                          {"imgPath", card->player->photo},
                          {"cost", card->player->cost()}}));
    }
    return list;
}

JSONNode rankedPlayersJson(World& world, int count, const std::function<bool(const PlayerInfo&)>& wanted) {
    std::vector<LiveCard> cards;
    for (const PlayerInfo* player : livePlayers(world)) {
        // The lowest grade multiplies by 100 percent, so players are ranked by their own points.
        if (wanted(*player)) cards.push_back({player, kLiveGrades.front()});
    }
    return rankedCardsJson(world, cards, count);
}

}  // namespace practice
