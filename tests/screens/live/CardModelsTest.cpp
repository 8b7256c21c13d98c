/*
 * Card answers are joined, priced and laid out as the card and point screens need them, and the
 * tests check the values without opening a screen. Two things reach beyond the arguments: the
 * current date comes from a shared context and has to be set before a boost is read, and a
 * report's point table has to be present before its games can be split into rows.
 */
#include "base/Json.h"
#include "screens/live/cards/FrontPlayerCardController.h"
#include "screens/live/model/CardGrade.h"
#include "screens/live/model/PointRecords.h"
#include "screens/live/popups/PlayerSpecPopup.h"
#include "services/LiveGameContext.h"
#include "tests/support/JsonLiteral.h"
#include "tests/support/StageTest.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using CardModelsTest = StageTest;

TEST_F(CardModelsTest, AListSetJoinsACardWithItsPlayerAndStatistics) {
    // Card 1 is sent twice, and the set holds the entry that names kdxPlayerId 7. That id finds
    // the player and two of the three games. The season row goes by the player's personId, 70, so
    // the row for personId 7 must not match.
    const LivePlayerListSet lists(json(R"({
        "players": [{"playerId": 1, "playerType": "B"}, {"playerId": 1, "kdxPlayerId": 7, "playerType": "G"}],
        "kdxPlayers": [{"kdxPlayerId": 7, "personId": 70}],
        "gameStats": [{"kdxPlayerId": 7, "lp": 3}, {"kdxPlayerId": 8, "lp": 9}, {"kdxPlayerId": 7, "lp": 4}],
        "seasonStats": [{"personId": 7, "batHr": 1}, {"personId": 70, "batHr": 30}]})"));
    const LivePlayerSet set = lists.getLivePlayerSetByPlayerId(1);
    EXPECT_EQ(set.livePlayer->playerType, "G");
    EXPECT_EQ(set.stats.gameStats.size(), 2u);
    EXPECT_EQ(set.stats.seasonStat->batHr, 30);
    EXPECT_FALSE(set.stats.lastLp);
    EXPECT_FALSE(lists.getLivePlayerSetByPlayerId(2).livePlayer);
}

TEST_F(CardModelsTest, ABoostCountsOnlyInsideItsWindow) {
    LivePlayer card(json(R"({"multiplyPercent": 150, "defaultMultiplyPercent": 110,
                             "multiplyStartDateId": 20260701, "multiplyEndDateId": 20260707})"));
    // Both ends of the window count: 1 and 7 July give 150, the days just outside give the default
    // 110.
    for (const auto& [date, percent] : {std::pair{20260630, 110}, {20260701, 150}, {20260707, 150}, {20260708, 110}}) {
        LiveGameContext::GetInstance()->liveDateId = date;
        EXPECT_EQ(getMultiplyPercent(&card), percent) << date;
    }
    // Without an end date the boost does not run on for ever; it is off, even after its start.
    card.multiplyEndDateId = 0;
    LiveGameContext::GetInstance()->liveDateId = 20260703;
    EXPECT_EQ(getMultiplyPercent(&card), 110);
}

TEST_F(CardModelsTest, TheGradeChoosesTheFront) {
    using FrontPlayerCardController::getFrontCCBIPath;
    EXPECT_THAT(getFrontCCBIPath("P", LiveCardType::Big), EndsWith("common_01/Live_pc_2_1.ccbi"));
    EXPECT_THAT(getFrontCCBIPath("P7", LiveCardType::Middle), EndsWith("card_special/Live_pc_S_3_1.ccbi"));
    EXPECT_THAT(getFrontCCBIPath("A6", LiveCardType::Small), EndsWith("card_allstar/Live_pc_A_1_1.ccbi"));
    // An unknown grade gives an empty path and not one built from its text.
    EXPECT_EQ(getFrontCCBIPath("../x", LiveCardType::Big), "");
}

TEST_F(CardModelsTest, RecentBarsGiveEachGameOfADayItsOwn) {
    const auto values = [](std::string_view games) {
        std::vector<int> result;
        for (const auto& bar : recentRecords(listOf<GameStats>(json(games)), 20260702, 3)) result.push_back(bar.value);
        return result;
    };
    // There are three bars, the last day on the right. Two games on 2 July take two of them in
    // order of gameNo, 1 July takes one without points, and the game of 30 June no longer fits.
    EXPECT_THAT(values(R"([{"dateId": 20260702, "gameNo": 2, "lp": 8}, {"dateId": 20260702, "gameNo": 1, "lp": 5},
                           {"dateId": 20260630, "gameNo": 1, "lp": 1}])"),
                ElementsAre(kNoPoints, 5, 8));
    EXPECT_THAT(values(R"([{"dateId": 20260701, "lp": 4}])"), ElementsAre(kNoPoints, 4, kNoPoints));
    // A gameNo of 900 still makes one bar.
    EXPECT_THAT(values(R"([{"dateId": 20260702, "gameNo": 900, "lp": 6}])"), ElementsAre(kNoPoints, kNoPoints, 6));
}

TEST_F(CardModelsTest, SeasonBarsRunFromTheFirstOfMarch) {
    // Two games on 5 March need one bar more than the days: 20 days to 20 March give 21 bars, and
    // 306 days to the end of the year give 307. A last day before March gives none.
    const Spec report(json(R"({"gameStats": [{"dateId": 20260305, "gameNo": 1}, {"dateId": 20260305, "gameNo": 2}]})"));
    for (const auto& [last, bars] :
         {std::pair{20260320, 21u}, {20260301, 1u}, {20261231, 307u}, {20260210, 0u}, {0, 0u}}) {
        EXPECT_EQ(seasonRecords(report, last).size(), bars) << last;
    }
}

TEST_F(CardModelsTest, AGamesPointsSplitIntoItsRows) {
    // Innings come as outs: 7 outs read "2.1" and earn 7 x 2 = 14. Of 3 inherited runners 2 were
    // stopped, so 2 x 5 - 1 x 10 = 0.
    const Spec report(json(R"({
        "statPoints": {"PIT_OUT_COUNT": 2, "PIT_IRS": 5, "PIT_IRD": -10, "FLD_PO": 1, "FLD_CS_C": 4, "FEAT_GS": 5},
        "gameStats": [{"playerPos": "P", "pitIp": 7, "pitIrs": 2, "pitIr": 3},
                      {"playerPos": "SS", "lp": 12, "fldPo": 3, "fldCsC": 1, "featGs": 1},
                      {"playerPos": "C", "lp": 12, "fldPo": 3, "fldCsC": 1}]})"));
    const DetailStats& pitched = report.gameStats[0];
    EXPECT_THAT(report.rowOf(pitched, SpecType::PitIp), testing::FieldsAre("2.1", std::nullopt));
    EXPECT_THAT(report.rowOf(pitched, SpecType::PitOutCount), testing::FieldsAre("7", 14));
    EXPECT_THAT(report.rowOf(pitched, SpecType::PitIrs), testing::FieldsAre("2/3", 0));
    // The first total is what remains of the 12 points: 12 - 3 - 5 = 4. FLD_CS_C counts for the
    // catcher alone, who gets 3 + 4 = 7 in the field and keeps 5.
    EXPECT_THAT(report.totalsOf(report.gameStats[1]), testing::FieldsAre(4, 3, 5, "grand slam +5 "));
    EXPECT_THAT(report.totalsOf(report.gameStats[2]), testing::FieldsAre(5, 7, 0, ""));
}

TEST_F(CardModelsTest, TheTotalCountsInTenthsAndThenInOnes) {
    // A tenth of 57 is 5, so the count goes up by 5 until 50 and by 1 from there. From -180 a step
    // of -19 would pass -195, so it stops at the total.
    for (const auto& [shown, points, next] :
         {std::tuple{0, 57, 5}, {45, 57, 50}, {50, 57, 51}, {-2, -3, -3}, {-180, -195, -195}}) {
        EXPECT_EQ(PlayerSpecPopup::countUpStep(shown, points), next);
    }
}

}  // namespace
}  // namespace pennant
