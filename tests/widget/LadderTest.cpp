/*
 * Checks the lookup of ladder grades and the reading of ladder data from JSON. The models are
 * built directly from literals, so these tests need no stage.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "model/Ladder.h"
#include "tests/support/JsonLiteral.h"
#include "widget/LadderGradeInfo.h"

namespace pennant {
namespace {

TEST(Ladder, GradesHaveACodeANameAndAnIndex) {
    using namespace LadderGradeInfo;
    EXPECT_EQ(getChangeGrade("LUX"), "MASTER");
    // A code that has no other name comes back unchanged.
    EXPECT_EQ(getChangeGrade("GOLD"), "GOLD");
    EXPECT_EQ(getLadderGradeIndex("MASTER"), 4);
    EXPECT_EQ(getLadderGradeIndex(""), 5);
    EXPECT_EQ(getLadderGradeStr("PROFESSIONAL", 9), "CHAMPION");
    EXPECT_EQ(getLadderGradeStr("BEGINNER", -1), "CHALLENGE");
    EXPECT_EQ(getLadderGradeStrByIndex("BEGINNER", 2), "SENIOR");
}

TEST(Ladder, ReadsOnlyWhatItsModeHas) {
    const Ladder playing(json(R"({"mode":"PLAY","rewardInfo":{"ball":9,"reward":{}},"playInfo":{"ball":2,
        "ladderTeam":{"teamName":"Owls"},"matchTeams":[{"score":null,"ladderDecoType":"null","playYN":"Y"}]}})"));
    // Both sections carry a ball; the mode picks playInfo's 2 over rewardInfo's 9, and for the
    // same reason the reward is not read.
    EXPECT_EQ(playing.ball, 2);
    EXPECT_FALSE(playing.reward);
    // Fields that the team leaves out get defaults, -1 for the sub-grade and KR for the country.
    EXPECT_EQ(playing.ladderTeam.value().subGrade, -1);
    EXPECT_EQ(playing.ladderTeam.value().country, "KR");
    EXPECT_TRUE(playing.matchTeams.at(0).played);
    // The word "null" sent as a string counts as no value.
    EXPECT_EQ(playing.matchTeams.at(0).ladderDecoType, "");

    EXPECT_FALSE(Ladder(json(R"({"mode":"PLAY","playInfo":{}})")).ladderTeam);
    EXPECT_EQ(LadderTeam(json(R"({"team":{},"country":"US"})")).country, "");
}

TEST(Ladder, NeighbouringRewardsOfOneGradeFormATier) {
    const LadderRewardList list(json(R"({"rewardInfo":[{"ladderGradeCode":"A"},{"ladderGradeCode":"A"},
                                                       {"ladderGradeCode":"B"},{"ladderGradeCode":"A"}]})"));
    // A, A, B, A gives tiers of 2, 1 and 1: the last A does not join the first two, since B stands
    // between them.
    ASSERT_EQ(list.tiers.size(), 3u);
    EXPECT_EQ(list.tiers[0].size(), 2u);
}

}  // namespace
}  // namespace pennant
