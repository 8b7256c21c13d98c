/*
 * The line-up editor and the card binder are tested with cards written as short structs and turned
 * into the JSON the models read. A draft is built for one slot, lists its candidates and swaps
 * cards; the list belongs to the slot and filter of the last call to listCandidates. The binder
 * keeps cards by slot, and a new answer replaces what that slot held. The helpers reduce both to
 * lists of card ids, so each expectation shows which cards are offered and in what order.
 */
#include <fmt/format.h>

#include "base/Json.h"
#include "screens/live/binder/Binder.h"
#include "screens/live/roster/RosterDraft.h"
#include "tests/support/JsonLiteral.h"
#include "tests/support/StageTest.h"

namespace pennant {
namespace {

using testing::ElementsAre;
using LiveRosterTest = StageTest;
using LiveBinderTest = StageTest;

/// The player's id is the card's without its last digit.
struct TestCard {
    // Cards 10 to 13 thus all belong to player 1, which is how the tests give one player several
    // cards.
    int id;
    std::string position = "LF";
    int cost = 5;
    int multiplier = 100;
    std::string club = "AB";
    std::string starter = "N";
    std::string grade = "B";
    std::string name = "Able";
};

/// The members "players" and "kdxPlayers".
std::string cardList(const std::vector<TestCard>& cards) {
    std::vector<std::string> players;
    std::vector<std::string> people;
    for (const TestCard& c : cards) {
        // Both ids of a player are the same number, so the injury list, which goes by personId,
        // finds him as the schedule does by kdxPlayerId.
        const std::string ids = fmt::format(R"("kdxPlayerId": {0}, "personId": {0})", c.id / 10);
        players.push_back(fmt::format(R"({{{}, "playerId": {}, "playerType": "{}", "defaultMultiplyPercent": {}}})",
                                      ids, c.id, c.grade, c.multiplier));
        // A player with several cards is written once for each card, so the models also meet
        // repeated players.
        people.push_back(
            fmt::format(R"({{{}, "playerPos": "{}", "cost": {}, "teamCode": "{}", "spYN": "{}", "lastName": "{}"}})",
                        ids, c.position, c.cost, c.club, c.starter, c.name));
    }
    // The outer braces are left out so that callers can put these members next to others in one
    // object.
    return fmt::format(R"("players": [{}], "kdxPlayers": [{}])", fmt::join(players, ","), fmt::join(people, ","));
}

/// Only "AB" plays, with player 3 starting; players 3 and 4 are injured.
RosterDraft draftOf(const std::string& lineUp, const std::vector<TestCard>& cards, int slot) {
    // The line-up has to be a whole JSON object, because it is pasted in as the value of "roster".
    const LiveRoster roster(json(R"({"schedules": [{"away": {"teamCode": "AB", "kdxPlayerId": 3}}],
        "injuries": [{"personId": 3}, {}, {"personId": 4}], "teamRoster": {"roster": )" +
                                 lineUp + "," + cardList(cards) + "}}"));
    RosterDraft draft(roster, roster.cards, slot);
    // Without this call the draft would have no candidates to read.
    draft.listCandidates({});
    return draft;
}

std::vector<int> offered(const RosterDraft& draft) {
    std::vector<int> ids;
    for (const auto& candidate : draft.candidates) ids.push_back(static_cast<int>(candidate.card->playerId));
    return ids;
}

std::vector<int> shown(const BinderMain& binder, int slot, bool ownedOnly) {
    std::vector<int> ids;
    for (const auto& card : binder.shownCards(slot, ownedOnly)) ids.push_back(static_cast<int>(card->playerId));
    return ids;
}

TEST_F(LiveRosterTest, MarksCardsThatEarnNothingToday) {
    // Player 1 is a pitcher in the catcher's slot, club ZZ has no game and player 4 is injured, so
    // these three are marked. Player 3 is injured too, but is named as today's starter and is not
    // marked. A card without a club, 60, is left unmarked as well.
    const LiveRoster roster =
        draftOf(R"({"c": 10, "dh": 20, "sp1": 30, "sp2": 40, "lf": 50, "cf": 60})",
                {{10, "P"}, {20, "B1"}, {30, "P"}, {40, "P"}, {50, "LF", 5, 100, "ZZ"}, {60, "CF", 5, 100, ""}}, kLiveC)
            .roster;
    std::vector<int> marked;
    for (const LiveSlot& slot : kLiveSlots) {
        if (roster.earnsNoPoints(slot.tag)) marked.push_back(slot.tag);
    }
    EXPECT_THAT(marked, ElementsAre(kLiveC, kLiveLF, kLiveSP2));
    // Six fielded cards at 5 each make 30. The limit of 80 is the default, as the answer sends
    // none.
    EXPECT_EQ(roster.getMyRosterCost(), 30);
    EXPECT_EQ(roster.maxCost, 80);
}

TEST_F(LiveRosterTest, OffersTheBestCardOfEachPlayerWhoFitsAndIsNotFielded) {
    RosterDraft draft =
        draftOf(R"({"dh": 10})",
                {{10}, {11}, {20, "LF", 3, 150}, {21, "LF", 3, 120}, {50}, {51}, {60, "CF"}, {70, "P"}}, kLiveLF);
    EXPECT_THAT(offered(draft), ElementsAre(51, 20));
    // The filter names single costs and is no range: 5 lies between 3 and 9, yet card 51 goes.
    draft.listCandidates({3, 9});
    EXPECT_THAT(offered(draft), ElementsAre(20));
    draft.slot = kLiveDH;
    // A new slot takes effect once the list is made again. The DH slot accepts the centre fielder
    // too, but no pitcher.
    draft.listCandidates({});
    EXPECT_THAT(offered(draft), ElementsAre(60, 51, 20));
}

TEST_F(LiveRosterTest, OrdersPitchersByTheirUseToday) {
    const std::vector<TestCard> cards = {
        {10, "P", 2}, {20, "P", 7, 100, "AB", "Y"}, {30, "P", 3}, {40, "P", 9}, {50, "P", 8, 100, "ZZ"}};
    // A starter's slot puts today's starter, 30, first, then the usual starter, 20, then 10. In
    // relief the three are reversed. The idle club's 50 and the injured 40 come last both times,
    // whatever they cost.
    EXPECT_THAT(offered(draftOf("{}", cards, kLiveSP2)), ElementsAre(30, 20, 10, 50, 40));
    EXPECT_THAT(offered(draftOf("{}", cards, kLiveRP2)), ElementsAre(10, 20, 30, 50, 40));
}

TEST_F(LiveRosterTest, ASwapGivesBackThePlayersBestCardAndAnEmptySlotIsFilled) {
    const std::vector<TestCard> cards = {{10}, {11, "LF", 5, 150}, {20, "LF", 8}};
    RosterDraft swapped = draftOf(R"({"lf": 10})", cards, kLiveLF);
    EXPECT_FALSE(swapped.isChanged());
    // Card 20 goes in and player 1 is free again. He returns with card 11, his best at 150, and
    // not with card 10, which was in the slot. The cost is now that of card 20 alone, 8.
    swapped.substitute(20);
    EXPECT_THAT(offered(swapped), ElementsAre(11));
    EXPECT_EQ(swapped.roster.getMyRosterCost(), 8);

    RosterDraft filled = draftOf("{}", cards, kLiveLF);
    // With nobody to give back, the list just loses card 20.
    filled.substitute(20);
    EXPECT_THAT(offered(filled), ElementsAre(11));
    EXPECT_TRUE(filled.isChanged());
}

TEST_F(LiveBinderTest, ShowsOneCardAPlayerAndForgetsWhatARefreshNoLongerLists) {
    const std::string cards = cardList({{10},
                                        {11, "LF", 5, 150},
                                        {12, "LF", 5, 150},
                                        {13, "LF", 5, 200},
                                        {.id = 20, .position = "P", .name = "Zeta"}});
    const auto answer = [&](const std::string& owned) {
        return json(R"({"binderPlayers": {)" + cards + R"(, "teamPlayers": )" + owned + "}}");
    };
    const UpgradeController rules(json(R"({"upgradeInfos": [{"playerType": "B", "cnt": 3}]})"));
    BinderMain binder;
    // An answer without cards is refused, and the binder stays usable for the next one.
    EXPECT_FALSE(binder.setSlotPlayers(json("{}"), 0));
    binder.setSlotPlayers(
        answer(R"([{"playerId": 10, "cnt": 3}, {"playerId": 11, "cnt": 1}, {"playerId": 12, "cnt": 1}])"), 0);
    // Of the owned cards, 11 and 12 tie at 150 and the later one is shown. Among all cards 13 wins
    // with 200.
    EXPECT_THAT(shown(binder, 0, true), ElementsAre(12));
    EXPECT_THAT(shown(binder, 0, false), ElementsAre(20, 13));
    // Card 12 itself has one copy. The upgrade is found because the player also has three copies
    // of card 10, as many as grade B needs.
    EXPECT_TRUE(binder.hasUpgrade(0, *binder.shownCards(0, true)[0], rules));

    // The refresh lists two copies of card 11 and nothing else. If the old counts stayed, the
    // three copies of card 10 would still report an upgrade.
    binder.setSlotPlayers(answer(R"([{"playerId": 11, "cnt": 2}])"), 0);
    EXPECT_THAT(shown(binder, 0, true), ElementsAre(11));
    EXPECT_FALSE(binder.hasUpgrade(0, *binder.shownCards(0, true)[0], rules));
}

TEST_F(LiveBinderTest, OrdersSpecialCardsByMonthThenAward) {
    const std::string cards = cardList(
        {{.id = 10, .grade = "M5"}, {.id = 11, .grade = "R4"}, {.id = 20, .grade = "P4"}, {.id = 30, .grade = "M4"}});
    BinderMain binder;
    binder.setSlotPlayers(json(R"({"binderSpecialPlayers": {)" + cards + "}}"), kFirstSpecialSlot);
    // The digit decides first, so the three cards with 4 go before M5; within a month the order is
    // M, P, R. Cards 10 and 11 belong to one player and both are shown, unlike in a normal slot.
    EXPECT_THAT(shown(binder, kFirstSpecialSlot, false), ElementsAre(30, 20, 11, 10));
}

TEST_F(LiveBinderTest, AnIncompleteUpgradeTableMakesUpgradesUnaffordable) {
    // The row for grade B has neither a count nor a price, so both fall back to amounts too high
    // to reach.
    const UpgradeController rules(json(R"({"upgradeInfos": [{"playerType": "B"}]})"));
    EXPECT_EQ(rules.getUpgradeRequiredCardCntByGrade("B"), 999);
    EXPECT_EQ(rules.getUpgradeRequiredLPByGrade("B"), 99'999);
    // Grade S has no row. One copy passes the check, and the price of 99'999'999 is what keeps the
    // upgrade out of reach. Grade P cannot be upgraded even with 1000 copies.
    EXPECT_TRUE(rules.checkPossibleUpgrade(1, "S"));
    EXPECT_EQ(rules.getUpgradeRequiredLPByGrade("S"), 99'999'999);
    EXPECT_FALSE(rules.checkPossibleUpgrade(1000, "P"));
}

TEST_F(LiveBinderTest, AnUpgradeThatSpendsTheLastCopiesReplacesTheCard) {
    PlayerCards player{1, LivePlayerListSet(json("{" + cardList({{10}}) + "}")), {{10, 3}}};
    // The card is fetched before the upgrade, because its id no longer finds it afterwards.
    const auto card = player.cards.getLivePlayerPtrByPlayerId(10);
    // This answer gives no count for card 10, so the upgrade is refused and the three copies stay
    // as they were.
    EXPECT_FALSE(player.applyUpgrade(*card, json(R"({"upgradeResult": {"teamPlayers": [{"playerId": 10}]}})")));
    EXPECT_EQ(player.copies[10], 3);

    // Card 10 drops to 0 copies and leaves the list, and the result is the id of the card that
    // takes its place.
    EXPECT_EQ(player.applyUpgrade(*card, json(R"({"upgradeResult": {"teamPlayers": [
        {"playerId": 10, "cnt": 0}, {"playerId": 11, "cnt": 1, "player": {"playerType": "S"}}]}})")),
              11);
    EXPECT_FALSE(player.cards.getLivePlayerPtrByPlayerId(10));
    // The answer names no player for card 11, so it is joined to the player whose card was
    // upgraded.
    EXPECT_EQ(player.cards.getLivePlayerSetByPlayerId(11).kdxPlayer->kdxPlayerId, 1);
}

}  // namespace
}  // namespace pennant
