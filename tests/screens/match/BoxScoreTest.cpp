/*
 * Builds one game result from JSON and checks the notes of its box score and the cells of its
 * batting and pitching tables. The notes come from a controller that sees the result from the home
 * club, the tables straight from the home club's part of the result. The tests share no state,
 * since gtest makes a new fixture, and so a new result, for each one.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "screens/match/result/BoxScoreRecordController.h"
#include "screens/match/result/BoxScoreTable.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using Texts = std::vector<std::string>;

class BoxScoreTest : public ContentTest {
protected:
    BoxScoreRecordController notes() const { return {result, TeamType::Home}; }

    // Id 1 is Abe at home and Yu %n away, so a lookup in the wrong club shows the wrong name. Id
    // 77 is in neither club, and the percent sign must come out as plain text.
    const GameResult result{JSONNode::parse(R"({
        "homePlayers": [
            {"playerId": 1, "name": "Abe", "fullName": "Al Abe", "pos": "B2", "playerCategory": "FIELDER"},
            {"playerId": 2, "name": "Bly", "fullName": "Bo Bly", "pitcherPos": "SP", "playerCategory": "PITCHER"},
            {"playerId": 3, "name": "Cox", "fullName": "Cy Cox", "pitcherPos": "RP", "playerCategory": "PITCHER"}],
        "awayPlayers": [{"playerId": 1, "name": "Yu %n"}, {"playerId": 9, "name": "Zed"}],
        "homeFielderIds": [0, 1, 2, 3, 77], "homePitcherIds": [2, 3], "homeCpId": 3,
        "homeGameStats": [{"playerId": 1, "batAb": 4, "batHit": 1, "batRbi": 2},
                          {"playerId": 2, "batBb": 1, "pitIp": 26, "pitEr": 2, "pitK": 7},
                          {"playerId": 3, "pitEr": 1}],
        "homeSeasonStats": [{"playerId": 1, "batAb": 10, "batHit": 3, "batRbi": 5},
                            {"playerId": 2, "pitIp": 28, "pitEr": 3, "pitK": 9}],
        "homeBoxScoreStats": {
            "sfs": [{"batPlayerId": 1, "cnt": 1}, {"batPlayerId": 2, "cnt": 0}, {"batPlayerId": 3, "cnt": 2}],
            "rbis": [{"batPlayerId": 1, "cnt": 2, "no": 7}, {"batPlayerId": 77, "cnt": 1, "no": 1}],
            "hit2bs": [{"batPlayerId": 1}, {"batPlayerId": 2, "cnt": 1, "infos": [{"no": 4, "pitPlayerId": 1}]}],
            "hrs": [{"batPlayerId": 1, "cnt": 2, "infos": [{"no": 8, "inning": 2, "run": 1, "pitPlayerId": 9},
                                                           {"no": 9, "inning": 11, "run": 3, "out": 2, "pitPlayerId": 9}]}],
            "css": [{"runPlayerId": 1, "cnt": 1,
                     "infos": [{"no": 2, "inning": 3, "startBases": 1, "pitPlayerId": 9, "batCPlayerId": 1}]}],
            "hbps": [{"pitPlayerId": 2, "infos": [{"batPlayerId": 9, "cnt": 2}]}],
            "gfOuts": [{"pitPlayerId": 2, "grOut": 9, "flOut": 6}, {"pitPlayerId": 3}],
            "teamRisp": {"cnt": 1, "totalCnt": 3, "infos": [{"batPlayerId": 1, "cnt": 1, "totalCnt": 3}]}}
    })")
                                .value()};
    // Refers into result, so it has to be declared after it.
    const BoxScoreStats& stats = result.home.boxScore;
};

constexpr auto kCaught = BoxScoreRecordController::Steal::Caught;

TEST_F(BoxScoreTest, NotesNameTheRightClubsPlayersAndSurviveUnknownOnes) {
    // A count of 1 is left out, while a count of 0 leaves an empty entry between its separators.
    EXPECT_EQ(notes().getRecordDefault(stats.sfs), "Abe; ; Cox 2");
    EXPECT_EQ(notes().getRecordRbi(stats.rbis), "Abe 2 (7);  (1)");
    // Abe's entry has neither count nor infos: it ends up as the empty text behind Bly's, though
    // it is first in the list.
    EXPECT_EQ(notes().getRecord2B3B(stats.hit2bs), "Bly (4, off Yu %n); ");
    // One number stands for both home runs, the later one's 9; the missing "out" reads as 0.
    EXPECT_EQ(notes().getRecordHR(stats.hrs),
              "Abe 2 (9, 2nd inning off Zed, 1-run, 0 out; 11th inning off Zed, 3-run, 2 out)");
    EXPECT_EQ(notes().getRecordSBCS(stats.css, kCaught), "Abe (2, 3rd inning, from 1st base by Zed/Yu %n)");
    EXPECT_EQ(notes().getRecordHBP(stats.hbps), "Zed 2 (by Bly)");
    EXPECT_EQ(notes().getRecordGOutFOut(stats.gfOuts), "Bly 9-6; Cox 0-0");
    EXPECT_EQ(notes().getRecordTeamRISP(stats.teamRisp), "1-3 (Abe 1-3)");
    EXPECT_EQ(notes().getRecordTeamRISP({}), "");
}

TEST_F(BoxScoreTest, OtherLanguagesTakeOtherArguments) {
    useLanguage("JA");
    // Here each home run keeps its own number and the outs are dropped.
    EXPECT_EQ(notes().getRecordHR(stats.hrs), "Abe 2 (8号 2回 1点 Zed; 9号 11回 3点 Zed)");
    EXPECT_EQ(notes().getRecordSBCS(stats.css, kCaught), "Abe (3回)");
}

TEST_F(BoxScoreTest, BattingListsFieldersAndPitchersWhoBatted) {
    const BoxScoreTable table = battingTable(result.home);
    // Cox has game figures but none for batting, and ids 0 and 77 match nobody, which leaves Abe
    // and Bly, who drew a walk.
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].position, "2B");
    // The average takes in season and match: (3 + 1) / (10 + 4) = .286, as do the runs batted in,
    // 5 + 2 = 7.
    EXPECT_EQ(table.rows[0].figures, (Texts{"4", "0", "1", "2", "0", "0", ".286", "0", "7", "0"}));
    EXPECT_EQ(table.rows[1].figures[6], ".000");
    EXPECT_EQ(table.totals, (Texts{"4", "0", "1", "2", "1", "0"}));
}

TEST_F(BoxScoreTest, PitchingAddsTheMatchToTheSeason) {
    const BoxScoreTable table = pitchingTable(result.home);
    ASSERT_EQ(table.rows.size(), 2u);
    // Innings are kept as outs: 26 is 8.2, and 28 + 26 = 54 is 18.0. The earned run average is (3
    // + 2) * 27 / 54 = 2.50.
    EXPECT_EQ(table.rows[0].figures, (Texts{"8.2", "0", "0", "2", "0", "7", "0", "2.50", "16", "18.0"}));
    // homeCpId overrides the "RP" of the player himself.
    EXPECT_EQ(table.rows[1].position, "CP");
    // An earned run without a single out has no finite average.
    EXPECT_EQ(table.rows[1].figures[7], "99.99");
    EXPECT_EQ(table.totals, (Texts{"8.2", "0", "0", "3", "0", "7", "0"}));
}

}  // namespace
}  // namespace pennant
