/*
 * Writes whole matches from a seed and checks them from three sides: that the replay, the line
 * score and the box score tell the same story, that the averages look like baseball, and that
 * wishes for a certain course are met. watchedScore plays a replay through the real engine, so the
 * score is compared with what a viewer would see. Ids start at 100 for the away club and at 200
 * for the home club, which lets a check tell a player's club from his id alone.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "playengine/Staging.h"
#include "practice/match/Match.h"

namespace practice::match {
namespace {

using namespace pennant;

Lineup lineup(int firstId, int rating = kAverageRating) {
    Lineup club;
    int id = firstId;
    // Braces are evaluated from left to right, so the last field sees the id already raised.
    // Batter 100 tests 101 % 3 and gets true, batter 101 tests 102 % 3 and gets false.
    for (Batter& batter : club.order) batter = {id++, rating, rating, rating, rating, id % 3 != 0};
    // The fielders get the ids of the batters, counted from the same first id.
    std::iota(club.fielderIds.begin(), club.fielderIds.end(), firstId);
    for (int i = 0; i < 6; ++i) club.pitchers.push_back({id++, rating, rating});
    return club;
}

// Adds up one figure over batting, pitching or inning lines; the member pointer picks the figure.
template <class Line>
int sum(const std::vector<Line>& lines, int Line::*figure) {
    return std::accumulate(lines.begin(), lines.end(), 0,
                           [&](int total, const Line& line) { return total + line.*figure; });
}

/// The runs as playback shows them: it changes sides `stepsAfterThirdOut` after that out, in mid-play.
std::array<int, 2> watchedScore(const std::string& replay, int stepsAfterThirdOut) {
    BEngine engine;
    for (const ReplayRecord& record : BEngineReplayData::parse(replay)) {
        BEngineReplayData(engine).process(record);
        // Steps run freely until the third out and count down only after it. With 1 the loop ends
        // one step after that out, with 200 the play gets far more time to finish.
        for (int left = stepsAfterThirdOut; !engine.isCanPlay() && left > 0; engine.update(kEngineStep)) {
            left -= engine.getOut_count() == kOutsPerInning;
        }
        changeSidesIfDue(engine);
    }
    return {engine.getSumScore(BattingSide::Away), engine.getSumScore(BattingSide::Home)};
}

TEST(MatchWriter, ReplayLineScoreAndBoxScoreAgree) {
    Lineup withoutHitter = lineup(200);
    // The home club bats with nobody in the last place, so the writer has to manage with an empty
    // spot in the order.
    withoutHitter.order.back().id = 0;
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        const Match match = writeMatch(seed, lineup(100), withoutHitter);
        const std::array score{match.clubs[kAway].runs, match.clubs[kHome].runs};
        for (const int steps : {1, 100, 200}) EXPECT_EQ(watchedScore(match.replay, steps), score);
        EXPECT_GT(score[match.winner], score[1 - match.winner]);
        // Integer division leaves 1 for ids from 100 and 2 for ids from 200. The winner is 0 or 1,
        // hence the + 1 here and the 2 - winner for the loser.
        EXPECT_EQ(match.winningPitcherId / 100, match.winner + 1);
        EXPECT_EQ(match.losingPitcherId / 100, 2 - match.winner);
        // The home pitchers face the away club, whose innings are all played to three outs. The
        // reverse does not hold, as the home club's last half can end early.
        EXPECT_EQ(sum(match.clubs[kHome].pitching, &PitchingLine::outs), 3 * std::ssize(match.clubs[kAway].innings));

        for (const Side side : {kAway, kHome}) {
            const BoxScore& club = match.clubs[side];
            // Runs and hits of a club are charged to the pitchers of the other one.
            const auto& pitchers = match.clubs[1 - side].pitching;
            // A last half that was not played stands as -1, and adding 1 takes that out of the
            // sum: innings worth 4 runs add up to 3, and 3 + 1 is 4 again.
            EXPECT_EQ(sum(club.innings, &Inning::runs) + (club.innings.back().runs < 0), club.runs);
            EXPECT_EQ(sum(club.batting, &BattingLine::runs), club.runs);
            EXPECT_EQ(sum(pitchers, &PitchingLine::runs), club.runs);
            EXPECT_EQ(sum(club.batting, &BattingLine::hits), sum(pitchers, &PitchingLine::hits));
            EXPECT_EQ(sum(club.batting, &BattingLine::errors), sum(club.innings, &Inning::errors));
        }
    }
}

TEST(MatchWriter, PlaysLikeARealSeasonAndFavoursTheBetterClub) {
    constexpr int kMatches = 60;
    std::vector<BattingLine> lines;
    int betterWins = 0;
    for (int seed = 0; seed < kMatches; ++seed) {
        // The loop binds to a member of the temporary Match, which keeps the whole match alive
        // until the loop ends.
        for (const BoxScore& club : writeMatch(seed, lineup(100), lineup(200)).clubs) {
            lines.insert(lines.end(), club.batting.begin(), club.batting.end());
        }
        betterWins += writeMatch(seed, lineup(100, 80), lineup(200, 60)).winner == kAway;
    }
    const auto percent = [&](int BattingLine::*figure) {
        // The factor 100.0 comes first, so the division is not done in whole numbers.
        return 100.0 * sum(lines, figure) / sum(lines, &BattingLine::plateAppearances);
    };
    EXPECT_NEAR(percent(&BattingLine::strikeouts), 23, 2);
    EXPECT_NEAR(percent(&BattingLine::hits), 22.6, 2);
    EXPECT_NEAR(percent(&BattingLine::homeRuns), 3.6, 1);
    EXPECT_NEAR(percent(&BattingLine::walks), 8.5, 1.5);
    // Each match adds two clubs, so the runs are spread over 120 club games.
    EXPECT_NEAR(sum(lines, &BattingLine::runs) / (2.0 * kMatches), 4.8, 0.8);
    // The limit is 60 * 2 / 3 = 40, so the better club has to win at least 41.
    EXPECT_GT(betterWins, kMatches * 2 / 3);
}

// A walk-off belongs to the home club, so that wish settles the winner too. The last wish goes
// against the ratings, as the home club is rated 80.
TEST(MatchWriter, GrantsWishes) {
    const Match match = writeMatch(1, lineup(100), lineup(200), {.extraInnings = true, .walkOff = true});
    EXPECT_TRUE(match.hasExtraInnings() && match.isWalkOff && match.winner == kHome);
    EXPECT_EQ(watchedScore(match.replay, 100), (std::array{match.clubs[kAway].runs, match.clubs[kHome].runs}));
    EXPECT_EQ(writeMatch(1, lineup(100), lineup(200, 80), {.winner = kAway}).winner, kAway);
}

}  // namespace
}  // namespace practice::match
