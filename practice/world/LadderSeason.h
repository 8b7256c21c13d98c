#pragma once

#include <optional>
#include <vector>

#include "practice/world/Reward.h"
#include "practice/world/World.h"

namespace practice {

constexpr int kLadderGrades = 6;
constexpr int kRivalsPerGrade = 16;
constexpr int64_t kLadderSeasonLength = 14 * kDay;

/// Where a club stands. Its step counts the tiers from the bottom: three to each of the four lower grades, then
/// one to each of the two top grades.
struct LadderStanding {
    static constexpr int kTopStep = 13;

    int teamId = kUserClubId;
    int step = 0;
    int point = 0;
    int wins = 0;
    int losses = 0;
    PRACTICE_SAVED(teamId, step, point, wins, losses)

    int grade() const { return step < 12 ? step / 3 : step - 8; }
    int subGrade() const { return step < 12 ? 3 - step % 3 : 1; }
    int maxBall() const { return 3 + grade() / 2; }
};

/// A match-up on offer, or a match in the log.
struct LadderMatch {
    int rivalId = 0;
    int runsFor = 0;
    int runsAgainst = 0;
    int deltaPoint = 0;
    /// 0 until it has been played.
    int64_t playedAt = 0;
    PRACTICE_SAVED(rivalId, runsFor, runsAgainst, deltaPoint, playedAt)
};

/// The user's ladder season. The variants "+ladder-new" (not joined), "+ladder-over" (the reward waits),
/// "+ladder-up" and "+ladder-down" (one match from another tier) set where it starts.
struct LadderSeason {
    static constexpr auto kName = "ladder";

    int number = 1;
    int64_t endsAt = 0;
    bool isJoined = false;
    bool isProfessional = false;
    LadderStanding own;
    int balls = 0;
    /// Wins in a row, or losses if negative.
    int streak = 0;
    std::vector<LadderMatch> matchUps;
    /// Newest first.
    std::vector<LadderMatch> attacks, defences;
    bool hasUnseenDefence = false;
    /// The rival of the match that is prepared and not yet played.
    int preparedId = 0;
    JSONNode lastResult;
    /// Settled when the season is first seen to be over.
    std::optional<Reward> reward;
    PRACTICE_SAVED(number, endsAt, isJoined, isProfessional, own, balls, streak, matchUps, attacks, defences,
                   hasUnseenDefence, preparedId, lastResult, reward)

    void start(World& world);

    bool isOver(const World& world) const { return world.now() >= endsAt; }
    const char* groupCode() const { return isProfessional ? "PROFESSIONAL" : "BEGINNER"; }
    const char* gradeCode(int grade) const;

    void drawMatchUps(World& world);
    /// Enters the prepared match into the standing, the match-ups and the log, and gives the points won or lost.
    int recordMatch(World& world, int runsFor, int runsAgainst);
    /// Where the club will start the season after this one.
    LadderStanding nextStanding() const;
    /// Beginners who reach a top grade turn professional.
    bool isProfessionalNext() const { return isProfessional || own.grade() >= kLadderGrades - 2; }
    /// Moves on to the season that is running now, which the club has yet to join.
    void beginNext(const World& world);
};

/// The user's season; one that ended without the club has been replaced.
LadderSeason& ladderOf(World& world);

/// Any other user's standing in a season.
LadderStanding rivalStanding(const World& world, int teamId, int seasonNumber);
int rivalId(int grade, int place);
/// A grade's clubs, best first; among them `own`, if it is given and of that grade.
std::vector<LadderStanding> ladderBoard(const World& world, int seasonNumber, int grade, const LadderStanding* own);
/// Among the clubs of all grades.
int ladderRank(const World& world, int seasonNumber, const LadderStanding& club, const LadderStanding* own);

}  // namespace practice
