#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Reward.h"

namespace pennant {

enum class ClearType { Mission, Bonus, Attendance };

/// What the clear popup shows.
struct ClearMission {
    ClearType type = ClearType::Mission;
    /// The reward's currency; for attendance, the path of its picture.
    std::string text;
    int amount = 0;
    int exp = 0;
};

struct Mission {
    explicit Mission(const JSONNode& json);

    int group = 1;
    int goalCnt = 1;
    int currCnt = 0;
    bool clear = false;
    std::string title;
    ClearMission reward;
};

/// Today's missions and the bonus for doing enough of them.
struct DailyMission {
    explicit DailyMission(const JSONNode& json);

    bool isClaimed(int group) const { return claimed.contains(group) && claimed.at(group); }
    /// Null for an unknown group.
    const Mission* find(int group) const;
    /// The missions that get a slot: those to claim, then those in progress, then those claimed.
    std::vector<Mission> listed() const;
    bool isBonusReached() const { return rewardDoingCnt >= allRewardDoingGoalCnt; }
    int bonusPercent() const;

    int rewardDoingCnt = 0;
    int allRewardDoingGoalCnt = 1;
    /// By group: 1 to 5, and any other that a mission names.
    std::map<int, bool> claimed;
    bool isBonusClaimed = false;
    std::vector<Mission> missions;
    /// Only in the answer to a bonus claim.
    std::optional<Reward> reward;
};

/// How full a gauge is, from 0 to 1; a goal of nothing has been reached.
float shareOfGoal(int count, int goal);

}  // namespace pennant
