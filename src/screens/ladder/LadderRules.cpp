/*
 * Holds the ladder's decisions apart from its screens: which group to join, how the row of balls
 * moves, which reward tiles appear and which badge file a tier uses. The functions work from their
 * arguments alone, and BallChange carries its own progress from step to step.
 */
#include "screens/ladder/LadderRules.h"

#include <fmt/format.h>

#include <ranges>

#include "model/Ladder.h"
#include "widget/LadderGradeInfo.h"

namespace pennant {

LadderTier tierOf(const std::string& grade, int subGrade) {
    return {LadderGradeInfo::getLadderGradeIndex(grade), subGrade};
}

std::string groupToJoin(const Ladder& ladder) {
    if (ladder.mode == "MAINTENANCE") return {};
    for (const LadderGroup& group : ladder.groups | std::views::take(2)) {
        if (group.joinable) return group.ladderGroupCode;
    }
    return {};
}

bool showsRank(const std::string& gradeCode) {
    return gradeCode == "LUX" || gradeCode == "CHALLENGE" || gradeCode == "DIAMOND" || gradeCode == "CHAMPION";
}

int startingBalls(LadderTier previous, int previousBalls, LadderTier present, int maxBall) {
    if (present.subGrade == previous.subGrade) return previousBalls;
    // From sub-grade 3 to 2 within a grade is a rise, so the row starts at 0 and fills; from 3 to
    // 4 is a fall, so it starts at maxBall and drains.
    return present.isAbove(previous) ? 0 : maxBall;
}

std::optional<int> BallChange::step() {
    if (shown == target) return std::nullopt;
    // Going from 1 to 3 yields 1, then 2; going from 3 to 1 yields 2, then 1. Both ways the result
    // is the index of the ball that changes.
    return isFilling() ? shown++ : --shown;
}

std::vector<SeasonRewardItem> seasonRewardItems(const Reward& reward) {
    using enum SeasonRewardItem::Kind;
    int itemCount = 0;
    if (reward.rewardItemBundle) {
        const std::vector<RewardItem>& items = reward.rewardItemBundle->items;
        // A single item shows its amount, several show how many entries there are: one item of 30
        // gives 30, three items give 3.
        itemCount = items.size() == 1 ? items.front().amount : static_cast<int>(items.size());
    }
    std::vector<SeasonRewardItem> tiles = {{kPlayers, reward.playerGetBundle ? reward.playerGetBundle->amount : 0},
                                           {kItems, itemCount},
                                           {kCash, reward.cash},
                                           {kAp, reward.ap},
                                           {kBp, reward.bp}};
    std::erase_if(tiles, [](const SeasonRewardItem& tile) { return tile.amount <= 0; });
    return tiles;
}

std::string getLadderTierCCBFilePath(const std::string& groupCode, int tier) {
    using LadderGradeInfo::kGradeCount;
    if (tier < 0 || tier >= kGradeCount) return {};
    // With six grades, PROFESSIONAL runs from badge 12 at tier 0 down to 07 at tier 5, and any
    // other group from 06 to 01.
    const int topBadge = groupCode == "PROFESSIONAL" ? 2 * kGradeCount : kGradeCount;
    return fmt::format("server/ccbi/ui_ladder/ladder_tier_{:02}.ccbi", topBadge - tier);
}

}  // namespace pennant
