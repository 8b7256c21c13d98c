/*
 * Parses one answer and checks which parts count as present: an empty object stands for none, and
 * the first of two boosts with one id stays.
 */
#include "model/GameLoadingInfo.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "model/Skill.h"

namespace pennant {
namespace {

TEST(GameLoadingInfo, KeepsTheFirstBoostOfAnIdAndTakesEmptyObjectsForNone) {
    const auto json = JSONNode::parse(R"({
        "awayTeam": {}, "homeTeam": {"teamId": 5}, "homeLadderTeam": {"point": 1500},
        "homeStartingPitcher": {"skill1": {}, "skill2": {"skillCode": "PINPOINT_1"}},
        "teamBoostingItems": [{"itemId": 7, "name": "first"}, {"itemId": 3}, {"itemId": 7, "name": "second"}]})");
    const GameLoadingInfo info(json.value());

    ASSERT_EQ(info.boostItems.size(), 2u);
    EXPECT_EQ(info.boostItems.at(7).name, "first");
    EXPECT_FALSE(info.away.team || info.away.ladderTeam || info.away.startingPitcher);
    EXPECT_EQ(info.home.ladderTeam.value().point, 1500);
    const GameLoadingPlayer& starter = info.home.startingPitcher.value();
    // The answer gives no spNo, so this is the default.
    EXPECT_EQ(starter.spNo, 1);
    EXPECT_FALSE(starter.skill1);
    ASSERT_TRUE(starter.skill2);
    // A code that the skill catalogue does not list still makes a skill, under this id.
    EXPECT_EQ(starter.skill2->id, Skill::kUnlisted);
}

}  // namespace
}  // namespace pennant
