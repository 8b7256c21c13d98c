/*
 * Turns the server's answer into achievements grouped by category, and works out from them what
 * the popup shows: the order of a tab's cards, the number of rewards to claim and the tab to open
 * on. The constructor fills one map per category, and the other methods only read these maps, so a
 * later answer is taken in by building a new list.
 */
#include "screens/rewards/Achievement.h"

#include <algorithm>
#include <charconv>

#include "base/Find.h"
#include "base/Json.h"

namespace pennant {

Achievement::Achievement(const JSONNode& json)
    : achvId(json["achvId"].asInt()),
      currCnt(json["currCnt"].asInt()),
      lv(json["lv"].asInt()),
      goalCnt(json["goalCnt"].asInt()),
      ap(json["ap"].asInt()),
      exp(json["exp"].asInt()),
      title(json["title"].asText()),
      descr(json["descr"].asText()),
      rewardDateStr(json["rewardDateStr"].asText()) {}

int Achievement::rewardDateId() const {
    // The later position is erased first, so that the earlier one still points at its separator:
    // yyyy-mm-dd becomes yyyymmdd. Parsing stops at the first character that is not a digit, so a
    // time after a space does no harm.
    constexpr std::size_t kAfterYear = 4, kAfterMonth = 7;
    if (rewardDateStr.size() <= kAfterMonth) return 0;
    const std::string digits = std::string(rewardDateStr).erase(kAfterMonth, 1).erase(kAfterYear, 1);
    int id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return id;
}

AchievementList::AchievementList(const JSONNode& json) {
    auto* category = categories.begin();
    // The keys stand in the order of AchievementCategory, since the pointer moves one map further
    // with each. Of two entries with the same id, the first stays.
    for (const char* key : {"leagueTitles", "personalRecords", "teamRecords", "games", "completes"}) {
        for (const Achievement& entry : listOf<Achievement>(json[key])) category->emplace(entry.achvId, entry);
        ++category;
    }
}

const Achievement* AchievementList::find(AchievementCategory category, int achvId) const {
    return findIn(categories[category], achvId);
}

std::vector<Achievement> AchievementList::sorted(AchievementCategory category) const {
    std::vector<Achievement> list;
    for (const auto& [id, entry] : categories[category]) list.push_back(entry);
    // The maps hand out their entries by ascending id, and both stable algorithms keep that order
    // among equals, such as two achievements completed on one day.
    if (category == kCompleted) {
        std::ranges::stable_sort(list, std::greater(), &Achievement::rewardDateId);
    } else {
        std::ranges::stable_partition(list, &Achievement::isComplete);
    }
    return list;
}

int AchievementList::claimableCount(AchievementCategory category) const {
    // Completed achievements may still have a count that reaches the goal, but they have no reward
    // left to claim.
    if (category == kCompleted) return 0;
    return static_cast<int>(
        std::ranges::count_if(categories[category], [](const auto& entry) { return entry.second.isComplete(); }));
}

AchievementCategory AchievementList::openingCategory(bool isTutorialDone) const {
    for (const AchievementCategory category : {kLeagueTitles, kPersonalRecords, kTeamRecords, kGames}) {
        if ((isTutorialDone || category == kGames) && claimableCount(category) > 0) return category;
    }
    return kLeagueTitles;
}

}  // namespace pennant
