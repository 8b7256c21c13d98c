/*
 * Checks the rules by which daily missions and achievements are ordered, measured and shown. The
 * rule tests build their objects straight from JSON and compare ids in order, while the card test
 * opens the real popup and reads the gauges from its nodes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "screens/rewards/Achievement.h"
#include "screens/rewards/AchievementPopup.h"
#include "screens/rewards/DailyMission.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using testing::ElementsAre;

template <class Entry>
std::vector<int> idsOf(const std::vector<Entry>& entries, int Entry::*id) {
    std::vector<int> ids;
    for (const Entry& entry : entries) ids.push_back(entry.*id);
    return ids;
}

TEST(DailyMission, ListsClaimableFirstAndLeavesOutStrayGroups) {
    // Group 6 is clear and unclaimed, so it leads; group 2 is not clear yet; group 1 has its
    // reward already and goes last. Groups 0 and 9 are dropped.
    const DailyMission today(*JSONNode::parse(R"({"mission1RewardYN": "Y", "dailyMissionClearResult": [
        {"group": 1, "clear": true}, {"group": 2}, {"group": 9}, {"group": 6, "clear": true}, {"group": 0}]})"));
    EXPECT_THAT(idsOf(today.listed(), &Mission::group), ElementsAre(6, 2, 1));
}

TEST(DailyMission, GaugesStayWithinTheirBars) {
    const auto percent = [](int done, int goal) {
        return DailyMission(JSONNode::object({{"rewardDoingCnt", done}, {"allRewardDoingGoalCnt", goal}}))
            .bonusPercent();
    };
    // The percentage is cut, not rounded: 2 of 3 is 66.7 and gives 66. A goal of 0 must not lead
    // to a division, and counts outside the range end at the nearer limit.
    EXPECT_EQ(percent(2, 3), 66);
    EXPECT_EQ(percent(5, 3), 100);
    EXPECT_EQ(percent(-1, 0), 0);
    EXPECT_EQ(shareOfGoal(3, 0), 1);
    EXPECT_EQ(shareOfGoal(-3, 5), 0);
}

TEST(AchievementList, SortsAndChoosesTheOpeningTab) {
    const AchievementList list(*JSONNode::parse(R"({
        "teamRecords": [{"achvId": 1, "currCnt": 1, "goalCnt": 2}, {"achvId": 2, "currCnt": 2, "goalCnt": 2}],
        "completes": [{"achvId": 3, "rewardDateStr": "null"}, {"achvId": 4, "rewardDateStr": "2026.05.30"},
                      {"achvId": 5, "rewardDateStr": "2026-06-01"}, {"achvId": 6, "rewardDateStr": ""}]})"));
    EXPECT_THAT(idsOf(list.sorted(kTeamRecords), &Achievement::achvId), ElementsAre(2, 1));
    // The dates are written with dots in one entry and dashes in the other. Compared as plain
    // text, the dot sorts after the dash and would put 4 before 5, and "null" would come before
    // both.
    EXPECT_THAT(idsOf(list.sorted(kCompleted), &Achievement::achvId), ElementsAre(5, 4, 3, 6));
    EXPECT_EQ(list.openingCategory(true), kTeamRecords);
    EXPECT_EQ(list.openingCategory(false), kLeagueTitles);
}

class AchievementCardTest : public ContentTest {};

TEST_F(AchievementCardTest, OnlyAGaugeUnderWayShowsItsHead) {
    const JSONNode answer = *JSONNode::parse(R"({"games": [
        {"achvId": 1, "lv": 1, "currCnt": 0, "goalCnt": 4}, {"achvId": 2, "lv": 1, "currCnt": 1, "goalCnt": 4},
        {"achvId": 3, "lv": 1, "currCnt": 4, "goalCnt": 4}, {"achvId": 4, "lv": 1, "currCnt": 9, "goalCnt": 4}]})");
    const View page = openPopup<AchievementPopup>(answer)->root().member("ccbiTabSwitch").child(kGames);
    const View grid = page.child(0).child(1).child(0).child(0);
    ASSERT_EQ(grid.childCount(), 4);
    std::map<int, bool> headShown;
    // The head is reached by child positions alone, so a layout that reorders a card's children
    // needs new numbers here. The map sorts by tag, which makes the order of the cards irrelevant.
    for (const View& card : grid.children()) headShown[card.tag()] = card.child(0).child(6).child(1).isVisible();
    EXPECT_THAT(headShown,
                ElementsAre(std::pair{1, false}, std::pair{2, true}, std::pair{3, false}, std::pair{4, false}));
}

}  // namespace
}  // namespace pennant
