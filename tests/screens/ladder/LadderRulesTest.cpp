/*
 * Ladder rules are checked as plain functions over models filled in by hand: how the balls move
 * after a change of tier, which group can be joined, what a reward shows and which badge file a
 * tier uses. The ball animation is the one rule with state, so a helper runs it to its end.
 */
#include "screens/ladder/LadderRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "model/Ladder.h"

namespace pennant {
namespace {

using testing::ElementsAre;

std::vector<int> stepsOf(BallChange change) {
    std::vector<int> balls;
    while (const auto ball = change.step()) balls.push_back(*ball);
    return balls;
}

// A lower second number is a rise: {2,3} to {2,2} starts at 0 and the way back starts at 5. A move
// from {4,1} to {5,1} keeps the 2 balls, as an unchanged tier does.
TEST(LadderRules, BallsStartEmptyAfterARiseAndFullAfterAFall) {
    constexpr int kBefore = 2, kFull = 5;
    const struct {
        LadderTier from, to;
        int start;
    } cases[] = {{{2, 3}, {2, 2}, 0},     {{2, 2}, {2, 3}, kFull},   {{2, 1}, {3, 3}, 0},
                 {{3, 3}, {2, 1}, kFull}, {{2, 2}, {2, 2}, kBefore}, {{4, 1}, {5, 1}, kBefore}};
    for (const auto& [from, to, start] : cases) EXPECT_EQ(startingBalls(from, kBefore, to, kFull), start);
}

TEST(LadderRules, BallsFillForwardsAndDrainBackwards) {
    // Steps are ball indexes from zero. Going from 2 to 4 fills balls 2 and 3; going from 4 to 1
    // removes 3, 2 and 1.
    EXPECT_THAT(stepsOf({2, 4}), ElementsAre(2, 3));
    EXPECT_THAT(stepsOf({4, 1}), ElementsAre(3, 2, 1));
    EXPECT_THAT(stepsOf({3, 3}), ElementsAre());
}

TEST(LadderRules, OnlyTheFirstTwoGroupsCanBeJoinedAndNoneDuringMaintenance) {
    Ladder ladder;
    for (const char* code : {"A", "B", "C"}) ladder.groups.emplace_back(JSONNode::object({{"ladderGroupCode", code}}));
    ladder.groups[2].joinable = true;
    EXPECT_EQ(groupToJoin(ladder), "");
    ladder.groups[1].joinable = true;
    EXPECT_EQ(groupToJoin(ladder), "B");
    ladder.mode = "MAINTENANCE";
    EXPECT_EQ(groupToJoin(ladder), "");
}

TEST(LadderRules, ALoneItemShowsItsAmountAndSeveralTheirNumber) {
    using Item = SeasonRewardItem;
    Reward reward;
    reward.cash = 500;
    reward.rewardItemBundle = std::make_shared<RewardItemList>();
    reward.rewardItemBundle->items.emplace_back().amount = 3;
    EXPECT_THAT(seasonRewardItems(reward), ElementsAre(Item{Item::kItems, 3}, Item{Item::kCash, 500}));
    reward.rewardItemBundle->items.emplace_back().amount = 7;
    // Two items show their number, 2, and not the sum 3 + 7.
    EXPECT_EQ(seasonRewardItems(reward).front().amount, 2);
}

TEST(LadderRules, TheRewardTableCountsBadgesFromTheTop) {
    EXPECT_THAT(getLadderTierCCBFilePath("PROFESSIONAL", 1), testing::EndsWith("tier_11.ccbi"));
    EXPECT_THAT(getLadderTierCCBFilePath("BEGINNER", 1), testing::EndsWith("tier_05.ccbi"));
    // Five is the last badge for BEGINNER 1, so a sixth step has no file and the path is empty.
    EXPECT_EQ(getLadderTierCCBFilePath("BEGINNER", 6), "");
}

}  // namespace
}  // namespace pennant
