/*
 * Checks the rules behind the scouting screens: the trade entry, draft prices and timing, typed
 * amounts, the market's lists and the choice of trade players. Most tests build one object from
 * JSON or by hand, act on it and compare plain values, without opening a screen. Draft options are
 * the exception to working on one object, as they are also read back from storage.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "player/Roster.h"
#include "screens/scout/ScoutLobbyStates.h"
#include "screens/scout/draft/Draft.h"
#include "screens/scout/market/CalculatorPopup.h"
#include "screens/scout/market/FAList.h"
#include "screens/scout/trade/Trade.h"
#include "tests/support/FakeHost.h"
#include "tests/support/JsonLiteral.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::Pair;

TEST(ScoutLobby, TheTradeEntryFollowsStatusAndClock) {
    using enum TradeEntry;
    // The end time is 100 and counts as reached at 100 itself: "DOING" is Negotiating at 99 and
    // Answered at 100. A status that is not known gives no entry.
    const std::tuple<const char*, int, std::optional<TradeEntry>> cases[] = {
        {"OK", 99, Waiting},       {"SEARCH", 100, Open},   {"DOING", 99, Negotiating}, {"DOING", 100, Answered},
        {"PAYMENT", 99, Answered}, {"PAY_SUC", 99, Agreed}, {"NGTAT", 99, std::nullopt}};
    for (const auto& [status, now, entry] : cases) {
        const ScoutLobby lobby(JSONNode::object({{"tradeStatus", status}, {"tradeEndTime", 100}}));
        EXPECT_EQ(tradeEntryOf(lobby, now), entry) << status << " at " << now;
    }
}

TEST(Draft, OptionsKeepOneOfEachPairAndSetThePrice) {
    FakeHost host;
    const Draft draft(json(R"({"baseCash":1000,"optTeamMultiple":150,"optCategoryMultiple":120,"optCostAddCash":7})"));
    DraftOptions options = DraftOptions::stored();
    EXPECT_TRUE(options.isPlain());

    // AL switches NL off and Pitcher switches Batter off, so one multiplier of each pair applies:
    // 1000 * 1.5 * 1.2 = 1800.
    for (const int option : {kOptionNL, kOptionAL, kOptionBatter, kOptionPitcher}) options.toggle(option);
    EXPECT_TRUE(options.isOn(kOptionAL) && options.isOn(kOptionPitcher));
    EXPECT_EQ(options.applyOptionRequiredCash(draft), 1800);

    options.toggle(kOptionPremium);
    // The 7 is added after the multipliers; added before them it would grow as well. Reading
    // stored() again proves that toggle saved the choice.
    EXPECT_EQ(DraftOptions::stored().applyOptionRequiredCash(draft), 1807);

    // A button of a layout that carries another tag changes nothing.
    for (const int tag : {-1, int{kDraftOptionCount}}) options.toggle(tag);
    EXPECT_EQ(DraftOptions::stored().applyOptionRequiredCash(draft), 1807);
}

TEST(Draft, APlatinumCardHoldsTheNextOneBack) {
    const DraftSlotList pool(json(R"({"players":[{"slotNo":1,"player":{"playerType":"G"}},
        {"slotNo":2,"player":{"playerType":"P"}},{"slotNo":4,"player":{"playerType":"B"}},{"slotNo":9,"player":{}}]})"));
    // The card after "G" follows 0.5 later, the one after "P" 1.7 later, at 2.2. Slot 9 lies
    // outside the draft and gets no entry.
    EXPECT_THAT(pool.appearanceDelays(), ElementsAre(Pair(1, 0), Pair(2, FloatEq(0.5f)), Pair(4, FloatEq(2.2f))));
}

TEST(Calculator, TypesUpToNineDigits) {
    constexpr int k00 = TypedAmount::kDoubleZeroKey;
    // The fourth case passes nine digits with its 0 and stops at 999999999. The 3 that follows
    // must not overflow: 999999999 * 10 + 3 is beyond a 32-bit int, so the limit has to be applied
    // in a wider type or before multiplying.
    const std::pair<std::vector<int>, int> cases[] = {{{1, 2, k00}, 1200},
                                                      {{k00, 0, 7}, 7},
                                                      {{1, k00, k00, k00, k00}, 100000000},
                                                      {{1, k00, k00, k00, k00, 0, 3}, 999999999}};
    for (const auto& [keys, value] : cases) {
        TypedAmount amount;
        for (const int key : keys) amount.press(key);
        EXPECT_EQ(amount.value(), value);
    }
}

TEST(Market, ResultsComeBeforeTheAuction) {
    FAList market(json(R"({"bidAps":[{"cost":3,"bidMinAp":100,"bidMaxAp":500}],
        "auctionPlayerViewList":{"auctionPlayerViewListMsg":"OK","auctionList":[{"faMarketId":1,"cost":3,"bidYN":"N"},{"faMarketId":2}]},
        "purchaserBidAndSeller":{"bidFailList":[{"faMarketId":7,"maxAp":1500}],"bidSuccessList":[{"faMarketId":8}],
                                 "sellerList":[{"sellerApGetYN":"Y"}]}})"));
    EXPECT_FALSE(market.currentSale);
    ASSERT_EQ(market.getFaList().size(), 2u);
    // The won player 8 comes before the lost player 7, although the answer lists the failed bids
    // first. The auction's own entries wait until both results are removed.
    EXPECT_EQ(market.getFaList()[0].buttonState(), "buyY");
    EXPECT_EQ(market.getFaList()[1].apText(), "1,500");
    EXPECT_FALSE(market.getFaList()[1].showsBidders());

    market.removeResult(7);
    market.removeResult(8);
    ASSERT_TRUE(market.find(1) && market.find(2));
    EXPECT_EQ(market.find(1)->apText(), "-");
    // The range is found by cost: entry 1 has cost 3, like the row in bidAps. Entry 2 names no
    // cost and gets a range of zeros.
    EXPECT_EQ(market.rangeOf(1).bidMinAp, 100);
    EXPECT_EQ(market.rangeOf(2).bidMinAp, 0);
    EXPECT_FALSE(market.find(2)->apText() || market.find(2)->showsBidders());
}

TEST(Market, ListsReservesBestFirstAndRefusesFormerFreeAgents) {
    Roster roster;
    roster.rosterIds = {1};
    for (int id = 1; id <= 4; ++id) {
        const auto player = roster.playersById[id] = std::make_shared<TeamPlayer>();
        player->playerId = player->overall = id;
        player->pickYN = id == 4 ? "N" : "Y";
        player->faGetYN = id == 3 ? "Y" : "N";
    }
    const std::vector<TeamPlayer> candidates = registerCandidates(roster);
    // Player 1 is on the roster and 4 has pickYN "N", which leaves 3 and then 2. Player 3 is still
    // listed, marked as ineligible, and the mark goes on the copy, not on the roster's player.
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0].condition, "ineligible");
    EXPECT_EQ(roster.find(3)->condition, "");
    EXPECT_FALSE(checkPossibleRegisterPlayer(roster, 3));
    EXPECT_TRUE(checkPossibleRegisterPlayer(roster, 2));
}

TEST(Trade, FourPlayersFitAndReturnToTheEndOfTheBox) {
    TradeSelection selection;
    selection.inBox = {1, 2, 3, 4, 5};
    // The first four ids fill the selection, so 5 is refused and stays in the box. The second 1
    // takes that player out again and puts him behind 5.
    for (const int id : {2, 1, 3, 4, 5, 1}) selection.toggle(id);
    EXPECT_THAT(selection.registered, ElementsAre(2, 3, 4));
    EXPECT_THAT(selection.inBox, ElementsAre(5, 1));
}

TEST(Trade, GradesNeedTheLevelAndTheOffer) {
    const TradeRangePlayerTpye range(
        json(R"({"supportPlayerTypes":["S","G","P"],"maxPlayerType":"G","restrictionGradeTeamLvInfo":{"G":10}})"));
    EXPECT_EQ(range.accessTo(1, 9), TradeRangePlayerTpye::Access::NotOffered);
    EXPECT_EQ(range.accessTo(3, 9), TradeRangePlayerTpye::Access::LevelTooLow);
    // At level 9 grade 3 is closed, since "G" needs level 10, and 2 is the best left. At level 50
    // the maximum of "G" still holds the result at 3 although "P" is offered. With no data the
    // answer is 1.
    EXPECT_EQ(range.bestGrade(9), 2);
    EXPECT_EQ(range.bestGrade(50), 3);
    EXPECT_EQ(TradeRangePlayerTpye().bestGrade(50), 1);
}

}  // namespace
}  // namespace pennant
