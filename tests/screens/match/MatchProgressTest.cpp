/*
 * Drives a match through pitching changes, batters and half innings and checks who stands at which
 * place. The results come from one helper that fills the home club only, so the away club serves
 * as the case of empty lists. A pitching change takes two calls in order: announcePitcher names
 * the reliever and takeTheMound puts him in.
 */
#include <gtest/gtest.h>

#include "screens/match/playback/MatchProgress.h"

namespace pennant {
namespace {

using enum TeamType;

/// The home club has the pitchers 1, 2 and 3, and a catcher who is all the rest of its line-up.
GameResult result(int designatedHitter) {
    GameResult result;
    result.home.pitcherIds = {1, 2, 3};
    result.home.startings.resize(2);
    result.home.startings[0].pos = "C";
    result.home.startings[0].playerId = 10;
    result.home.startings[1].pos = "DH";
    // An id of 0 means that the club has no designated hitter.
    result.home.startings[1].playerId = designatedHitter;
    for (const int id : {1, 2, 3, 10}) result.home.players[id].skillCode2 = "CANDY_CANE";
    return result;
}

TEST(MatchProgress, WithoutADesignatedHitterWhoeverPitchesBats) {
    MatchProgress match(result(0), 0);
    EXPECT_EQ(match.lineUp(Home), (std::array<int, kLineUpPlaceCount>{1, 10}));
    EXPECT_EQ(MatchProgress(result(11), 0).lineUp(Home), (std::array{1, 10, 0, 0, 0, 0, 0, 0, 0, 11}));

    match.announcePitcher(3);
    // The announcement alone moves nobody; index 1 changes from 1 to 3 with takeTheMound.
    EXPECT_EQ(match.getPlayerId(1, Home), 1);
    match.takeTheMound();
    EXPECT_EQ(match.getPlayerId(1, Home), 3);
    match.nextHalfInning();
    match.nextHalfInning();
    EXPECT_EQ(match.getPlayerId(MatchProgress::kPitcherIndex, Home), 3);
}

TEST(MatchProgress, AnUnknownRelieverGivesWayToTheNextOfTheList) {
    MatchProgress match(result(11), 0);
    // Id 999 is not in the list {1, 2, 3}, so the one after the current pitcher comes in; at the
    // end of the list the last one stays.
    for (const int expected : {2, 3, 3}) {
        match.announcePitcher(999);
        match.takeTheMound();
        EXPECT_EQ(match.getPlayerId(MatchProgress::kPitcherIndex, Home), expected);
    }
}

TEST(MatchProgress, ShortListsNameNobody) {
    const MatchProgress match(result(11), 0);
    EXPECT_EQ(match.batter(), nullptr);
    EXPECT_EQ(match.playerAt(MatchProgress::kPitcherIndex, Away), nullptr);
    EXPECT_EQ(match.playerAt(8, Home), nullptr);
}

// The player-up call and the batter's name come once for each batter, not with every pitch to him.
TEST(MatchProgress, EachBatterComesUpOnce) {
    MatchProgress match(result(11), 0);
    // Asking uses the news up: a second call for the same batter gives false.
    EXPECT_TRUE(match.takeNewBatter());
    EXPECT_FALSE(match.takeNewBatter());
    match.nextBatter();
    EXPECT_TRUE(match.takeNewBatter());
    EXPECT_FALSE(match.takeNewBatter());
    // A change of sides brings up a new batter just as nextBatter does.
    match.nextHalfInning();
    EXPECT_TRUE(match.takeNewBatter());
    EXPECT_FALSE(match.takeNewBatter());
}

TEST(MatchProgress, ThePitcherWearsNoCostume) {
    const MatchProgress match(result(11), 0);
    // The entries made by result() share one skillCode2, so the code cannot be what tells the two
    // players apart.
    EXPECT_TRUE(match.wearsCostume(match.getPlayerIdForChristMasEvent(1, Home), Home));
    EXPECT_FALSE(match.wearsCostume(match.getPlayerIdForChristMasEvent(0, Home), Home));
}

}  // namespace
}  // namespace pennant
