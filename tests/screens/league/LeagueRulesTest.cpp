/*
 * League answers are parsed into clubs, grades and ranks, and the tests check the order and state
 * in which the league screens would show them. Standings are sorted in place first, and the
 * division and wild card tables are then drawn from that sorted list. The grade cards and top
 * ranks are worked out entirely in their constructors, so those tests just read the result.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "screens/league/CommonLeagueController.h"
#include "screens/league/SelectLeagueController.h"
#include "screens/league/TopRanks.h"
#include "tests/support/JsonLiteral.h"

namespace pennant {
namespace {

std::vector<int> idsOf(const std::vector<LeagueTeam>& clubs) {
    std::vector<int> ids;
    for (const LeagueTeam& club : clubs) ids.push_back(club.teamId);
    return ids;
}

TEST(Standings, OrderByRankAndRunTheWildCardRaceWithoutLeaders) {
    // Club 2 sends finalRank instead of rank and still takes second place in WEST.
    std::vector<LeagueTeam> clubs = listOf<LeagueTeam>(json(R"([
        {"teamId":1, "divisionCode":"WEST", "rank":3, "wildCardRank":2, "wildCardGb":1.5},
        {"teamId":2, "divisionCode":"WEST", "finalRank":2, "wildCardRank":2, "wildCardGb":1},
        {"teamId":3, "divisionCode":"WEST", "rank":1, "wildCardRank":1},
        {"teamId":4, "divisionCode":"EAST", "rank":2},
        {"teamId":5, "divisionCode":"EAST", "rank":3, "wildCardRank":9},
        {"teamId":6, "divisionCode":"EAST", "rank":4, "wildCardRank":5},
        {"teamId":7, "divisionCode":"CENTRAL", "rank":2, "wildCardRank":4},
        {"teamId":8, "divisionCode":"CENTRAL", "rank":3, "wildCardRank":6},
        {"teamId":9, "divisionCode":"NORTH", "rank":2, "wildCardRank":1}])"));
    CommonLeagueController::sortByTeamRank(clubs);
    EXPECT_EQ(idsOf(CommonLeagueController::clubsOfDivision(clubs, "WEST")), (std::vector{3, 2, 1}));
    // Clubs 2 and 1 share race rank 2, so 1 game behind goes before 1.5. WEST's leader, club 3, is
    // left out in spite of its race rank.
    EXPECT_EQ(idsOf(CommonLeagueController::wildCardTable(clubs)), (std::vector{2, 1, 7, 6, 8}));
    // Of two clubs alike in the race, the first in the answer goes first.
    LeagueTeam alike = *std::ranges::find(clubs, 7, &LeagueTeam::teamId);
    // The copy keeps club 7's ranks under a new id, so the order of the list alone can separate
    // the two. The table holds five rows, which pushes club 8 out.
    alike.teamId = 10;
    clubs.push_back(alike);
    EXPECT_EQ(idsOf(CommonLeagueController::wildCardTable(clubs)), (std::vector{2, 1, 7, 10, 6}));
}

TEST(LeagueSelection, CelebratesTheHighestTitleOnceAndThenOpensTheNewGrade) {
    using State = LeagueCardLook::State;
    // Grade 30 is the highest cleared one and gets the celebration, while 20 already has its
    // trophy. Grade 40 is new and opens afterwards.
    const LeagueGradeList grades(json(R"([
        {"leagueGrade":20, "clear":true}, {"leagueGrade":30, "clear":true, "playable":true},
        {"leagueGrade":40, "new":true, "playable":true}, {"leagueGrade":50}, {"leagueGrade":90, "playable":true}])"));

    const SelectLeagueController first(grades, false);
    EXPECT_TRUE(first.celebrates());
    EXPECT_EQ(first.openedGrade, 40);
    EXPECT_EQ(first.looks.at(20), (LeagueCardLook{State::Cleared, "trophy", false}));
    EXPECT_EQ(first.looks.at(30), (LeagueCardLook{State::Cleared, "clear", false}));
    // The new grade shows as locked until it opens, and names its match count in every case on the way.
    EXPECT_EQ(first.looks.at(40), (LeagueCardLook{.isOpening = true}));
    // Grade 50 is sent without flags and grade 80 is not sent at all; both still have a card with
    // the default look.
    for (const int locked : {50, 80}) EXPECT_EQ(first.looks.at(locked), LeagueCardLook()) << locked;

    // With the celebration already seen, nothing is left to open: 30 shows its trophy at once and
    // 40 is directly playable.
    const SelectLeagueController later(grades, true);
    EXPECT_FALSE(later.celebrates());
    EXPECT_EQ(later.openedGrade, 0);
    EXPECT_EQ(later.looks.at(30), (LeagueCardLook{State::Cleared, "trophy", true}));
    EXPECT_EQ(later.looks.at(40), (LeagueCardLook{State::Playable, "", true}));
}

TEST(LeagueSelection, ANewGradeWaitsForNoCardThatHasNothingToCelebrate) {
    // Grade 30 is playable but not cleared. It is still picked as clearGrade, yet there is nothing
    // to celebrate, and grade 40 opens all the same.
    const SelectLeagueController cards(
        LeagueGradeList(
            json(R"([{"leagueGrade":30, "playable":true}, {"leagueGrade":40, "new":true, "playable":true}])")),
        false);
    EXPECT_EQ(cards.clearGrade, 30);
    EXPECT_FALSE(cards.celebrates());
    EXPECT_EQ(cards.openedGrade, 40);
}

TEST(TopRanks, KeepEachCategoryInItsPlaceAndFindOnlyRealLeaders) {
    // The categories sit at fixed positions: AVG 0, HR 1, RBI 2, SB 3. A missing one leaves its
    // place empty instead of moving the rest up. Of two entries with rank 3 the later stays.
    const TopRanks ranks(json(R"({
        "topRanks": {"AVG":[{"rank":1}, {"rank":3, "statStr":"a"}, {"rank":3, "statStr":"b"}],
                     "RBI":[{"rank":2, "teamPlayer":{"playerId":5}}], "SB":[{"rank":1, "teamPlayer":{"playerId":7}}]},
        "myPlayerRank": {"AVG":{"rank":4}, "HR":{}}})"));
    EXPECT_EQ(ranks.batting[0].byRank.at(3).statStr, "b");
    EXPECT_TRUE(ranks.batting[0].myPlayer);
    // An empty object for HR counts as no player.
    EXPECT_FALSE(ranks.batting[1].myPlayer);
    EXPECT_EQ(ranks.batting[1].leader(), nullptr);
    // RBI has a player, but at rank 2, so it has no leader.
    EXPECT_EQ(ranks.batting[2].leader(), nullptr);
    ASSERT_NE(ranks.batting[3].leader(), nullptr);
    EXPECT_EQ(ranks.batting[3].leader()->teamPlayer->playerId, 7);
}

}  // namespace
}  // namespace pennant
