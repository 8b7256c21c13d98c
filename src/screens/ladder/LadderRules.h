#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pennant {

struct Ladder;
struct Reward;

/// A place on the ladder: a grade index and, within the grade, a sub-grade of which the smaller is the better.
struct LadderTier {
    int index = 0;
    int subGrade = 0;

    bool operator==(const LadderTier&) const = default;
    bool isAbove(const LadderTier& other) const {
        return index != other.index ? index > other.index : subGrade < other.subGrade;
    }
};

/// From a server code or a display name.
LadderTier tierOf(const std::string& grade, int subGrade);

/// The first of the first two groups that the club may join; empty when there is none, or while the ladder is
/// closed for maintenance.
std::string groupToJoin(const Ladder& ladder);
/// Only the two top grades of a group show the club's rank.
bool showsRank(const std::string& gradeCode);

/// How many balls the row shows before it fills or drains to the present count.
int startingBalls(LadderTier previous, int previousBalls, LadderTier present, int maxBall);

/// The row of balls on its way from one count to another.
struct BallChange {
    int shown = 0;
    int target = 0;

    bool isFilling() const { return target > shown; }
    /// Takes one step and gives the index of the ball that comes or goes; nothing once the target is reached.
    std::optional<int> step();
};

/// One tile of the season's reward.
struct SeasonRewardItem {
    enum Kind { kPlayers, kItems, kCash, kAp, kBp };

    Kind kind;
    int amount;

    bool operator==(const SeasonRewardItem&) const = default;
};

std::vector<SeasonRewardItem> seasonRewardItems(const Reward& reward);

/// The badge of a tier of the reward table, which counts from the top grade down; empty beyond the sixth.
std::string getLadderTierCCBFilePath(const std::string& groupCode, int tier);

}  // namespace pennant
