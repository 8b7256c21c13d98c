/*
 * Reads the daily missions and the state of their rewards, and prepares them for display. Whether
 * a mission's reward was claimed is kept by group in claimed, apart from the mission itself, and
 * listed combines the two to put the missions in order.
 */
#include "screens/rewards/DailyMission.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Find.h"
#include "base/Json.h"

namespace pennant {
namespace {

constexpr int kMissionGroups = 5;

// The values are the sort keys of listed, so their order is the order on screen.
enum DisplayOrder { kClaimable, kInProgress, kClaimed };

}  // namespace

Mission::Mission(const JSONNode& json)
    : group(json["group"].asInt(1)),
      goalCnt(json["goalCnt"].asInt(1)),
      currCnt(json["currCnt"].asInt()),
      clear(json["clear"].asBool()),
      title(json["title"].asText()) {
    for (const JSONNode& view : json["rewardViews"]) {
        if (view["type"].asText() == "EXP") {
            reward.exp = view["value"].asInt();
        } else {
            // The reward holds one currency besides experience, so of several such entries the
            // last one counts.
            reward.text = view["type"].asText();
            reward.amount = view["value"].asInt();
        }
    }
}

DailyMission::DailyMission(const JSONNode& json)
    : rewardDoingCnt(json["rewardDoingCnt"].asInt()),
      allRewardDoingGoalCnt(json["allRewardDoingGoalCnt"].asInt(1)),
      isBonusClaimed(json["recvAllRewardYN"].isYes()),
      missions(listOf<Mission>(json["dailyMissionClearResult"])),
      reward(optionalOf<Reward>(json["reward"])) {
    for (int group = 1; group <= kMissionGroups; ++group)
        claimed[group] = json[fmt::format("mission{}RewardYN", group)].isYes();
    // Groups beyond the fixed ones are added as unclaimed. emplace leaves the flags read above
    // untouched.
    for (const Mission& mission : missions) claimed.emplace(mission.group, false);
}

const Mission* DailyMission::find(int group) const {
    return findBy(missions, group, &Mission::group);
}

std::vector<Mission> DailyMission::listed() const {
    std::vector<Mission> list = missions;
    // Groups must run from 1 to the number of flags. With flags for 1 to 5 and 7 there are six, so
    // group 7 is left out.
    std::erase_if(list,
                  [this](const Mission& mission) { return mission.group < 1 || mission.group > std::ssize(claimed); });
    std::ranges::stable_sort(list, {}, [this](const Mission& mission) {
        // The claimed state is tested first, since a claimed mission can still be marked as clear.
        return isClaimed(mission.group) ? kClaimed : mission.clear ? kClaimable : kInProgress;
    });
    return list;
}

int DailyMission::bonusPercent() const {
    if (isBonusReached()) return 100;
    // The product is taken in 64 bits so that a large count cannot overflow, and the fraction is
    // cut off: 2 of 3 gives 66.
    return rewardDoingCnt <= 0 ? 0 : static_cast<int>(rewardDoingCnt * std::int64_t{100} / allRewardDoingGoalCnt);
}

float shareOfGoal(int count, int goal) {
    // A goal of 0 or less counts as reached, which also avoids dividing by zero.
    return goal <= 0 ? 1 : std::clamp(static_cast<float>(count) / static_cast<float>(goal), 0.f, 1.f);
}

}  // namespace pennant
