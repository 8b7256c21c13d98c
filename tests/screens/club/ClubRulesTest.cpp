/*
 * Small JSON answers or plain arguments go into the club screens' rules and models, and the tests
 * read back what these make of them. The models parse in their constructors, so each case is
 * finished before the first check. The schedule cascade is the exception: it keeps its place
 * between calls and has to be stepped until it returns nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "base/Json.h"
#include "screens/club/news/Feed.h"
#include "screens/club/schedule/Schedule.h"
#include "screens/club/schedule/ScheduleCascade.h"
#include "screens/club/team/CombinePrices.h"
#include "screens/club/team/TeamModels.h"
#include "tests/support/JsonLiteral.h"

namespace pennant {
namespace {

TEST(ScheduleCascade, StartsEachRowWithTheThirdCellOfTheRowAbove) {
    ScheduleCascade cascade(10, 5);
    // Ten cells in five columns make rows 0-4 and 5-9. Cell 5 appears together with cell 2, the
    // third of the first row; after that the rows take turns (3, 6, 4, 7) until the first row runs
    // out. The empty last step means the end.
    const std::vector<std::vector<int>> steps = {{0}, {1}, {2, 5}, {3}, {6}, {4}, {7}, {8}, {9}, {}};
    for (const auto& cells : steps) EXPECT_EQ(cascade.step(), cells);
}

TEST(ScheduleCascade, ShowsEveryCellThatItHidesAndNoOther) {
    for (int columns = 1; columns <= 7; ++columns) {
        for (int cells = 0; cells <= 30; ++cells) {
            ScheduleCascade cascade(cells, columns);
            // Above 20 cells the cascade stops at four rows: 30 cells in 3 columns give 12, while
            // 20 cells in one column all stay.
            std::vector<int> expected(cells > 20 ? std::min(cells, 4 * columns) : cells);
            std::iota(expected.begin(), expected.end(), 0);
            ASSERT_EQ(cascade.cellCount(), std::ssize(expected));

            std::vector<int> shown;
            for (auto step = cascade.step(); !step.empty(); step = cascade.step()) {
                shown.insert(shown.end(), step.begin(), step.end());
            }
            // Rows overlap in time, so the order is mixed. Sorting leaves duplicates in place, and
            // a cell shown twice still fails.
            std::ranges::sort(shown);
            ASSERT_EQ(shown, expected) << cells << " cells in " << columns << " columns";
        }
    }
}

TEST(ScheduleList, KeepsTheLaterGameOfADayAndCountsATieAsLost) {
    // Both games fall on day 1. In the second, club 7 is the visitor, so its opponent is the home
    // club, 9, and 2-2 is no win.
    const ScheduleList list(json(R"([{"dayNo":1,"ownTeamId":7,"homeTeamId":7,"awayTeamId":8,"homeScore":9},
        {"dayNo":1,"ownTeamId":7,"homeTeamId":9,"awayTeamId":7,"homeScore":2,"awayScore":2}])"));
    ASSERT_EQ(list.byDay.size(), 1u);
    EXPECT_EQ(list.byDay.at(1).opponentId(), 9);
    EXPECT_FALSE(list.byDay.at(1).isWon());
}

TEST(FeedLink, HandsItsPageAndTheContextToItsScreen) {
    const struct {
        const char* place;
        int context;
        FeedLink::Destination destination;
    } cases[] = {
        {"FIELDER_ROSTER", 0, {SceneIndex::Roster, 10000}}, {"PITCHER_ROSTER", 11, {SceneIndex::Roster, 20011}},
        {"STAT", 11, {SceneIndex::Leaders, 1000011}},       {"STAT", 0, {SceneIndex::Leaders, std::nullopt}},
        {"ENTRY", 11, {SceneIndex::PlayerList, 11}},        {"SCOUT", 0, {SceneIndex::ScoutLobby, std::nullopt}},
        {"ELSEWHERE", 0, {SceneIndex::Roster, 0}},
    };
    // A roster place adds the context to its own base, so PITCHER_ROSTER with 11 gives 20011. STAT
    // adds it too but hands over nothing when the context is 0, and an unknown place falls back to
    // the roster with 0.
    for (const auto& [place, context, destination] : cases) {
        EXPECT_EQ((FeedLink{"", place}.destination(context)), destination) << place;
    }
}

TEST(TrophyList, GivesLevelsByPosition) {
    // The first entry stands for level 10, the second for 20, the third for 30. TEAM_CREATE counts
    // as one win although its count is 0; the second entry has no wins, so its date is hidden.
    const TrophyList list(json(R"([{"trophyCode":"TEAM_CREATE","winCnt":0,"updDateStr":"2025.03.01"},
        {"winCnt":0,"updDateStr":"2025.04.01"}, {"winCnt":2,"updDateStr":"2025.05.01"}])"));
    EXPECT_EQ(list.ofLevel(10).winCnt, 1);
    EXPECT_EQ(list.ofLevel(10).date, "2025.03.01");
    EXPECT_EQ(list.ofLevel(20).date, "-");
    EXPECT_EQ(list.ofLevel(30).winCnt, 2);
    EXPECT_FALSE(list.ofLevel(80).isWon());
}

TEST(TeamModels, FillWhatTheAnswerLeavesOut) {
    // An empty league object counts as no league, a missing subGrade becomes 5, and a count that
    // is not a number becomes 1.
    const TeamInfo info(json(R"({"leagueSimpleInfo":{},"ladderTeam":{"rank":3}})"));
    EXPECT_FALSE(info.league);
    EXPECT_EQ(info.ladder.value().subGrade, 5);
    EXPECT_EQ(FranchisePlayer(json(R"({"regCnt":"many"})")).regCnt, 1);
}

TEST(CombinePrices, TakeTheGradesInEitherOrder) {
    // The smaller grade comes first in the key, so both orders read "13" and the entry "31" has no
    // effect. A pair without an entry costs 0.
    const CombinePrices prices(json(R"({"13":900,"31":1})"));
    EXPECT_EQ(prices.of(3, 1), 900);
    EXPECT_EQ(prices.of(1, 3), 900);
    EXPECT_EQ(prices.of(2, 2), 0);
}

}  // namespace
}  // namespace pennant
