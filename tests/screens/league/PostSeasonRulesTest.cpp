/*
 * Post-season results are turned into what the bracket and the season's closing screen show. The
 * tests set plain fields on games, clubs and grades, then ask which side won, which line to draw,
 * which comment fits and how an average reads. Local lambdas hide the set-up, so each expectation
 * is one row of inputs with its outcome.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/Json.h"
#include "base/Random.h"
#include "screens/league/postseason/PostSeason.h"
#include "screens/league/postseason/SeasonHonours.h"

namespace pennant {
namespace {

TEST(PostSeasonRules, TheHomeClubsSlotTellsWhichSideWon) {
    const std::tuple<const char*, int, bool, bool> cases[] = {
        // The round, the home slot, and whether the right side won after a home win and after an away win.
        {"DS", 1, false, true}, {"DS", 2, true, false},  {"DS", 3, false, true},
        {"DS", 4, true, false}, {"DS", 0, false, false}, {"CS", 2, false, true},
        {"CS", 3, true, false}, {"WS", 1, false, true},  {"WS", 2, true, false}};
    // Each case uses a new game. The home club first leads with 5 while the away score is
    // untouched, then 6 turns the same game into an away win. Slot 0 gives false both times, so an
    // unknown slot marks no winner on the right.
    for (const auto& [round, slot, afterHomeWin, afterAwayWin] : cases) {
        PostSeason game;
        game.leagueDetailMode = round;
        game.homeScore = 5;
        EXPECT_EQ(rightSideWon(game, slot), afterHomeWin) << round << slot;
        game.awayScore = 6;
        EXPECT_EQ(rightSideWon(game, slot), afterAwayWin) << round << slot;
    }
}

TEST(PostSeasonRules, TheLineTracesWhoWentThrough) {
    const auto line = [](const char* status, const char* mode, std::array<int, 4> ranks) {
        Bracket bracket;
        bracket.league.status = status;
        bracket.league.psMode = mode;
        // Clubs are added from slot 4 down to 1, so the bracket has to find them by slot number
        // and not by their place in the list. The ranks are given in slot order.
        for (int slot = 4; slot > 0; --slot) {
            LeagueTeam& club = bracket.teams.emplace_back();
            club.psSlotNo = slot;
            club.psRank = ranks[slot - 1];
        }
        return bracket.matchLine();
    };
    EXPECT_FALSE(line("POST_SEASON", "DS", {4, 3, 3, 4}));
    // Slots 2 and 3 hold rank 3 and went through, while the two clubs with rank 4 are out.
    EXPECT_EQ(line("POST_SEASON", "CS", {4, 3, 3, 4}), (MatchLine{"DS", 2}));
    EXPECT_EQ(line("POST_SEASON_END", "CS", {3, 4, 2, 4}), (MatchLine{"WS", 4}));
    EXPECT_EQ(line("POST_SEASON_END", "CS", {4, 3, 4, 2}), (MatchLine{"WS", 7}));
    // The season has ended, but no club has a rank better than 3, so there is no final to trace.
    EXPECT_FALSE(line("POST_SEASON_END", "CS", {4, 3, 3, 4}));
}

TEST(SeasonHonours, TheCommentFitsHowFarTheClubCame) {
    const auto comments = [](const char* hasFinal, const char* hasPostSeason, int psRank, int wsRank, int rank) {
        LeagueGrades grade;
        grade.worldSeriesYN = hasFinal;
        grade.postSeasonYN = hasPostSeason;
        LeagueTeam club;
        club.psRank = psRank;
        club.wsRank = wsRank;
        Random random(1);
        std::set<int> seen;
        // The comment is drawn at random, so one call proves little. Forty draws bring up every
        // variant of a group, and the set drops the repeats.
        for (int i = 0; i < 40; ++i) seen.insert(chooseSeasonComment(grade, &club, rank, random));
        return seen;
    };
    EXPECT_EQ(comments("Y", "Y", 2, 1, 1), (std::set{1000, 1001, 1002}));
    EXPECT_EQ(comments("Y", "Y", 0, 0, 5), (std::set{1010, 1011, 1012}));
    EXPECT_EQ(comments("N", "Y", 2, 0, 1), (std::set{1020, 1021, 1022}));
    // This group has two variants, with a gap at 1031.
    EXPECT_EQ(comments("N", "Y", 3, 0, 1), (std::set{1030, 1032}));
    EXPECT_EQ(comments("N", "Y", 4, 0, 1), (std::set{1050, 1051, 1052}));
    // Without a final or a post-season the rank decides, and the border lies between 4 and 5.
    EXPECT_EQ(comments("N", "N", 0, 0, 4), (std::set{1090, 1091, 1092}));
    EXPECT_EQ(comments("N", "N", 0, 0, 5), (std::set{1100, 1101, 1102}));
}

TEST(SeasonHonours, AnAverageLosesOnlyALeadingZero) {
    BestPlayer best;
    best.teamPlayer = std::make_shared<TeamPlayer>();
    best.teamPlayer->playerCategory = "FIELDER";
    // "0.298" loses its zero, "1.000" keeps its digit, and an empty text stays empty.
    for (const auto& [sent, shown] : {std::pair("0.298", ".298"), std::pair("1.000", "1.000"), std::pair("", "")}) {
        best.avgStr = sent;
        EXPECT_EQ(best.figure(0), shown);
    }
    EXPECT_FALSE(best.figure(3));
}

}  // namespace
}  // namespace pennant
