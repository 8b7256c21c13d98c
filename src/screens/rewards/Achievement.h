#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

/// Also the tags of the popup's tabs.
enum AchievementCategory { kLeagueTitles, kPersonalRecords, kTeamRecords, kGames, kCompleted, kAchievementCategories };

/// An achievement at its present level.
struct Achievement {
    static constexpr int kTopLevel = 5;

    explicit Achievement(const JSONNode& json);

    bool isComplete() const { return currCnt >= goalCnt; }
    /// The day of completion as yyyymmdd; 0 without one.
    int rewardDateId() const;

    int achvId = 0;
    int currCnt = 0;
    int lv = 0;
    int goalCnt = 0;
    int ap = 0;
    int exp = 0;
    std::string title;
    std::string descr;
    std::string rewardDateStr;
};

struct AchievementList {
    explicit AchievementList(const JSONNode& json);

    /// Null when the category does not hold it.
    const Achievement* find(AchievementCategory category, int achvId) const;
    /// The completed ones newest first; in the other categories, those to claim first.
    std::vector<Achievement> sorted(AchievementCategory category) const;
    int claimableCount(AchievementCategory category) const;
    /// The first category with something to claim; before the tutorial, only the games can be that.
    AchievementCategory openingCategory(bool isTutorialDone) const;

    /// Each by id.
    std::array<std::map<int, Achievement>, kAchievementCategories> categories;
};

}  // namespace pennant
