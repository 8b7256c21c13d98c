/*
 * Rules behind the live screens are checked on parsed answers: points over days, line-up totals,
 * game order and times, table look-ups and shop offers. Each model is built from one JSON text and
 * then asked questions that do not change it. The current time is passed in as an argument, so the
 * shop's waiting times can be tested to the second. The one test that shows a screen sits at the
 * end and uses a stage.
 */
#include "base/Json.h"
#include "screens/live/leaderboard/LiveLeaderBoard.h"
#include "screens/live/main/LiveMain.h"
#include "screens/live/menu/LiveCardTradingScene.h"
#include "screens/live/model/LivePoints.h"
#include "screens/live/points/DailyPoint.h"
#include "screens/live/schedule/LiveScheduleController.h"
#include "screens/live/shop/LiveShop.h"
#include "screens/live/standings/LiveStanding.h"
#include "tests/support/ContentTest.h"
#include "tests/support/JsonLiteral.h"

namespace pennant {
namespace {

TEST(LiveMainTest, GraphShowsTheLastTenDaysThatHavePointsOldestFirst) {
    // Ten days back from 3 July reach 24 June, so 23 June is dropped. The day with -99999 has no
    // points and is skipped. The rank 9 comes from 1 July, as 3 July sends none.
    const LiveMain main(json(R"({"liveDateId":20260704, "liveRecentDateId":20260703, "teamRanks":[
        {"dateId":20260703,"point":30}, {"dateId":20260623,"point":1}, {"dateId":20260624,"point":10},
        {"dateId":20260630,"point":-99999}, {"dateId":20260701,"point":-20,"rank":9}]})"));
    std::vector<int> points;
    for (const TeamPoint& day : main.recentDays()) points.push_back(day.point);
    EXPECT_EQ(points, (std::vector{10, -20, 30}));
    EXPECT_EQ(main.current().rank, 9);
    EXPECT_EQ(LiveMain().current().point, kNoPoints);
}

TEST(DailyPointTest, PlayersWithoutAGameCountForNothing) {
    // The catcher is in the line-up but has null points, which differs from the empty DH slot and
    // its 0. Neither changes a sum.
    const DailyPoint day(json(R"({"teamPoint":{"roster":{"c":1,"b1":2,"b2":3,"b3":4,"sp1":5},
        "point":{"clp":null,"b1Lp":40,"b2Lp":-5,"b3Lp":40,"sp1Lp":7}}})"));
    EXPECT_EQ(day.earnedLp(kLiveC), kNoPoints);
    EXPECT_EQ(day.earnedLp(kLiveDH), 0);
    // The end slot is not included: 40 - 5 + 40 = 75, without the pitcher's 7.
    EXPECT_EQ(day.sumOf(kLiveC, kLiveSP1), 75);
    // First and third base both have 40, and the earlier slot wins.
    EXPECT_EQ(day.bestSlot(), kLive1B);

    // A day without a point object still knows its line-up, so the catcher has no points and the
    // sum is a plain 0.
    const DailyPoint rest(json(R"({"teamPoint":{"roster":{"c":1},"point":null}})"));
    EXPECT_EQ(rest.earnedLp(kLiveC), kNoPoints);
    EXPECT_EQ(getLpStr(rest.sumOf(kLiveC, kLiveSP1)), "+0");
    EXPECT_FALSE(rest.bestSlot());
}

TEST(DailyPointTest, CountsInTensAndThenInOnes) {
    const auto steps = [](std::int64_t target) {
        std::vector<std::int64_t> shown{0};
        while (shown.back() != target) shown.push_back(countTowards(target, shown.back()));
        return shown;
    };
    EXPECT_EQ(steps(32), (std::vector<std::int64_t>{0, 10, 20, 30, 31, 32}));
    EXPECT_EQ(steps(-22), (std::vector<std::int64_t>{0, -10, -20, -21, -22}));
    // Tens are used while more than ten remain. A target of 10 is therefore counted in ones, which
    // makes 11 values with the starting 0.
    EXPECT_EQ(steps(10).size(), 11U);
}

TEST(LiveScheduleTest, GamesGoByTimeThenVisitorsWithOpenTimesFirst) {
    // Z has no time yet and goes first, then B at 09:30. C and D both start at 19:05 and go by the
    // visitors' code.
    auto games = listOf<ScheduleMatch>(json(R"([
        {"gameStarTime":"19:05","away":{"teamCode":"D"}}, {"gameStarTime":"19:05","away":{"teamCode":"C"}},
        {"gameStarTime":"09:30","away":{"teamCode":"B"}}, {"gameStarTime":null,"away":{"teamCode":"Z"}}])"));
    LiveScheduleController::sortByStartTime(games);
    std::string order;
    for (const ScheduleMatch& game : games) order += game.away->teamCode;
    EXPECT_EQ(order, "ZBCD");
}

TEST(LiveScheduleTest, TimesReadOnATwelveHourClock) {
    for (const auto& [sent, shown] : std::map<std::string, std::string>{
             {"13:05", "1:05 PM"}, {"00:30", "12:30 AM"}, {"09:00", "9:00 AM"}, {"12:00", "12:00 PM"}, {"7", "7"}}) {
        EXPECT_EQ(LiveScheduleController::getFilterTime(sent), shown);
    }
}

TEST(LiveTablesTest, RowsFindTheirLists) {
    const LiveStanding standing(json(R"({"regularSeason":[
        {"leagueCode":"??","divisionCode":"EAST","no":1,"win":1}, {"leagueCode":"AL","divisionCode":"EAST","no":1,"win":2},
        {"leagueCode":"NL","divisionCode":"WEST","no":2}]})"));
    // The row with the unknown league has the same division and number, so a mix-up would show 1
    // win instead of 2.
    EXPECT_EQ(standing.leagues[0].at("EAST").at(1).win, 2);
    EXPECT_TRUE(standing.leagues[1].at("WEST").contains(2));

    const LiveLeaderBoard boards(json(R"({"positionPlayers":{"c":[],"p":[{}]},"weeklyTeams":[],"dailyTeams":[{}]})"));
    // An empty list of players keeps its place, while an empty list of teams is dropped. The key
    // "p" is filed under the first starter's slot.
    EXPECT_TRUE(boards.players.at(kLiveC).empty());
    EXPECT_EQ(boards.players.at(kLiveSP1).size(), 1U);
    EXPECT_FALSE(boards.teams.contains(LiveLeaderBoard::kWeeklyList));
}

TEST(LiveShopTest, LimitsAndWaitsDecideWhatAPackOffers) {
    constexpr std::int64_t kNow = 100;
    constexpr auto kWaiting = R"({"resetDate":101})";
    const struct {
        const char* pack;
        const char* bought;
        bool isListed;
        BuyView view;
    } cases[] = {
        {R"({"maxBuyCnt":null,"paymentType":null})", R"({"buyCnt":9})", true, BuyView::Both},
        {R"({"maxBuyCnt":3,"paymentType":"CASH"})", R"({"buyCnt":2})", true, BuyView::Cash},
        {R"({"maxBuyCnt":3})", R"({"buyCnt":3})", false, BuyView::Both},
        {R"({"maxBuyCnt":0})", "{}", false, BuyView::Both},
        {R"({"freeCooltime":1,"paymentType":"LP"})", "null", true, BuyView::Free},
        {R"({"freeCooltime":1,"paymentType":"LP"})", kWaiting, true, BuyView::Lp},
        {R"({"freeCooltime":1,"paymentType":"LP"})", R"({"resetDate":100})", true, BuyView::Free},
        {R"({"cooltime":1,"itemAttrCode":"LIVE_PIT_PROB_PLAYER"})", kWaiting, true, BuyView::Waiting},
    };
    for (const auto& row : cases) {
        // The trace names the row, since a failing check would otherwise not tell which pack it
        // was.
        SCOPED_TRACE(fmt::format("{} {}", row.pack, row.bought));
        const LiveItem pack(json(row.pack));
        const auto bought = optionalOf<ItemCoolTime>(json(row.bought));
        EXPECT_EQ(pack.checkPossibleBuyItem(bought), row.isListed);
        EXPECT_EQ(pack.buyView(bought, kNow), row.view);
    }

    // The reset date belongs to the pack with the same itemId: at 99 it is still ahead, at 100 it
    // has passed.
    const LiveShop shop(json(R"({"liveItems":{"LIVE_CARD_PACK":[{"itemId":1}]},
        "teamItemAttrs":[{"itemId":1,"resetDate":100}]})"));
    EXPECT_FALSE(shop.checkIsFreeCardPack(kNow - 1));
    EXPECT_TRUE(shop.checkIsFreeCardPack(kNow));
}

using LiveCardTradingTest = ContentTest;

// It has no answer of its own.
TEST_F(LiveCardTradingTest, OpensWithoutAnAnswer) {
    auto* screen = make<LiveCardTradingScene>(LiveSceneIndex::CardTrading);
    show(screen);
    EXPECT_TRUE(screen->root());
    // The screen must build its root and lock the bottom bar although no request was answered.
    EXPECT_TRUE(screen->bottomBar().isLocked());
}

}  // namespace
}  // namespace pennant
