#pragma once

#include "practice/world/LiveCards.h"

/// What the user's roster earns in Live mode, and how it and the league's players rank.
namespace practice {

/// With "+daily-points", yesterday's points are still to be collected.
struct LiveEarnings {
    static constexpr auto kName = "liveEarnings";
    /// The first day on which the roster played.
    int firstDay = 0;
    int collectedDay = 0;
    /// The line-up of each day on which points were shown, so that later changes leave the past alone.
    std::map<int, LiveLineUp> lineUps;
    PRACTICE_SAVED(firstDay, collectedDay, lineUps)

    void start(World& world);
};

/// The user's line-up on a day that has been counted.
const LiveLineUp& lineUpOn(World& world, int day);
/// With the card's multiplier; nothing when its player did not play.
std::optional<int> cardPointsOn(World& world, const LiveCard& card, int day);
int teamPointsOn(World& world, int day);

struct RankedClub {
    int teamId = 0;
    int points = 0;
};
/// The user and the other users by their points over the days up to `lastDay`, the best first.
std::vector<RankedClub> rankClubs(World& world, int lastDay, int days);

/// The best `count` of the cards whose players played yesterday, as ranking entries.
JSONNode rankedCardsJson(World& world, const std::vector<LiveCard>& cards, int count);
/// The same for the plain cards of the league's players who pass a test.
JSONNode rankedPlayersJson(World& world, int count, const std::function<bool(const PlayerInfo&)>& wanted);

}  // namespace practice
