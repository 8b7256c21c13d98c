/*
 * Covers the comma-separated replay text, first how it is split into records and then what the
 * engine makes of any record at all. The random test builds a text, parses it, plays it on a copy
 * to look for broken positions and then on the real engine, where runners, outs and runs must add
 * up. Engine state carries over from one record to the next, so odd records also meet the results
 * of earlier ones.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "base/Random.h"
#include "tests/playengine/Situation.h"

namespace pennant {
namespace {

// A walk has 17 tokens and ends before the ball's data; the single has 20 and the pitching change
// 22.
const std::string kWalk = "1,0,0,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,0,3,2,7,-1";
// Odd tokens on purpose: " +1x" must read as 1, "junk" as 0 and "5e1" as 50, and the 2 must count
// as a true field error.
const std::string kSingle = "7,5,21,1,A,B,C,D,E,F,G,0,2, +1x,junk,1,3,-28.5,5e1,26";
const std::string kPitcherChange = "11,0,24,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,1,0,0,0,7,-1,0,0,0,4711,0";

TEST(ReplayString, RecordsHaveTheirKeysLengthAndKeepWhatTheyDoNotCarry) {
    const auto records = BEngineReplayData::parse(kSingle + "," + kWalk + "," + kPitcherChange);
    ASSERT_EQ(records.size(), 3u);
    const ReplayRecord& single = records[0];
    EXPECT_EQ(single.flagName, "FLAG_NOTRELAYPLAYER");
    EXPECT_EQ(fmt::format("{}|{}", fmt::join(single.skillCodes, ""), fmt::join(single.boostCodes, "")), "ABCD|EFG");
    EXPECT_TRUE(!single.isRightBatter && single.isFieldError);
    EXPECT_EQ((std::array{single.outsOnPlay, single.ballCount, single.strikeCount, single.advanceKind, single.outBase}),
              (std::array{1, 1, 0, 1, 3}));
    EXPECT_EQ(single.newPitcherId, kAbsent);

    EXPECT_EQ(records[1].playKey, REPLAY_KEY_BB);
    // The walk carries no ball, so the values of the single before it are still there.
    EXPECT_EQ(records[1].hitPoint, (FieldPoint{-28.5f, 0, 50}));
    EXPECT_EQ(records[1].ballSpeed, 26);

    EXPECT_EQ(records[2].flagName, "");
    EXPECT_EQ(records[2].newPitcherId, 4711);
    EXPECT_FALSE(records[2].isRightBatterAfterChange);
}

TEST(ReplayString, ARecordThatIsCutOffIsDropped) {
    EXPECT_EQ(BEngineReplayData::parse("").size(), 0u);
    // The trailing comma opens a second record that has no tokens to fill it.
    EXPECT_EQ(BEngineReplayData::parse(kWalk + ",").size(), 1u);
    // Swapping the walk's key for 7 asks for 20 tokens where only 17 follow, so the second record
    // is dropped.
    EXPECT_EQ(BEngineReplayData::parse(kWalk + ",7" + kWalk.substr(1)).size(), 1u);
}

/// Any key, flag and ball; now and then one token is rubbish.
std::string randomRecord(Random& random) {
    // In radians from straight ahead, so 0 is centre field. The foul lines lie at about 0.785
    // either way, and 1.2 reaches well into foul ground.
    const float bearing = random.uniform(-1.2f, 1.2f);
    const float distance = random.uniform(1, 140);
    // As long as the longest record. For a key with fewer tokens the rest is surplus, and the
    // caller uses only the first record parsed.
    std::vector<std::string> tokens(22, "0");
    const auto set = [&](int index, auto value) { tokens[index] = fmt::to_string(value); };
    set(0, random.between(-1, 20));
    set(2, random.chance(0.6) ? 0 : random.between(-1, 24));
    set(3, random.below(3));
    set(11, random.below(2));
    set(12, random.below(8) / 7);
    set(15, random.between(-1, 20));
    set(16, random.between(-2, 5));
    set(17, distance * std::sin(bearing));
    set(18, distance * std::cos(bearing));
    set(19, random.uniform(3, 50));
    const std::array kRubbish{"", "0", "-1", "-999", "nan", "inf", "1e-20", "1e7", "1e38", "99999999999999999999"};
    if (random.chance(0.2)) set(random.pick(std::array{0, 2, 3, 15, 16, 17, 18, 19}), random.pick(kRubbish));
    return fmt::to_string(fmt::join(tokens, ","));
}

int runnerCount(const BEngine& engine) {
    int count = 0;
    for (int slot = 0; slot < field::kAttackerCount; ++slot) count += engine.getAttacker(slot).isRunning;
    return count;
}

// Takes the engine by value, so this trial run leaves the caller's engine as it was.
bool staysFinite(BEngine engine, const ReplayRecord& record) {
    float sum = 0;
    const auto add = [&sum](const B3DNode& node) {
        const auto [x, y, z] = node.get3DPosition();
        // Zero times a finite number is zero, but zero times infinity or NaN is NaN. One bad
        // coordinate thus spoils the sum for good, and the comparison with 0 fails.
        sum += 0 * x + 0 * y + 0 * z;
    };
    for (BEngineReplayData{engine}.process(record); !engine.isCanPlay(); engine.update(kEngineStep)) {
        add(engine.getBall());
        for (int i = 0; i < field::kFielderCount; ++i) add(engine.getDefender(i));
        for (int i = 0; i < field::kAttackerCount; ++i) add(engine.getAttacker(i));
    }
    return sum == 0;
}

// PENNANT_RANDOM_RECORDS=100000 gives the long run.
TEST(ReplayString, AnyRecordEndsInAStateThatAddsUp) {
    const char* wanted = std::getenv("PENNANT_RANDOM_RECORDS");
    const int total = wanted ? std::atoi(wanted) : 4000;
    // The fixed seed repeats the same records in every run, so a failure can be reproduced.
    Random random(5);
    BEngine engine;
    for (int i = 0; i < total; ++i) {
        // Six records in a row share an engine before a new situation is drawn.
        if (i % 6 == 0) {
            engine = situation(random.pick(std::array{"---", "1--", "-2-", "--3", "12-", "1-3", "-23", "123"}),
                               random.below(3));
        }
        const std::string text = randomRecord(random);
        SCOPED_TRACE(fmt::format("{} with {}, {} out", text, basesText(engine), engine.getOut_count()));
        const ReplayRecord record = BEngineReplayData::parse(text).front();
        // Runners and outs are noted before stagePlay, which changes both.
        const int runners = runnerCount(engine);
        const int outs = engine.getOut_count();
        ASSERT_TRUE(staysFinite(engine, record));

        const StagedPlay play = stagePlay(engine, record);
        ASSERT_LE(play.steps, 3600);
        ASSERT_TRUE(play.outs >= 0 && outs + play.outs <= kOutsPerInning);
        // At most every runner and the batter can score.
        ASSERT_TRUE(play.runs >= 0 && play.runs <= runners + 1);
        // Everyone on base, out or home afterwards, less those on base before, leaves the batters
        // used. A single that moves a runner from first to second gives 2 + 0 + 0 - 1 = 1; a steal
        // gives 1 + 0 + 0 - 1 = 0.
        const int batters = runnerCount(engine) + play.outs + play.runs - runners;
        ASSERT_LE(batters, keepsBatter(record.playKey) ? 0 : 1);

        // A fair ball of ordinary speed and length. NaN fails these comparisons, so such rubbish
        // is left out.
        const bool isSoundBall = isBattedBall(record.playKey) && record.ballSpeed >= 10 && record.ballSpeed <= 50 &&
                                 record.hitPoint.z > 0.1f && record.hitPoint.z < 140 &&
                                 std::abs(record.hitPoint.x) < record.hitPoint.z && !play.wasFoul;
        if (isSoundBall && runners < field::kAttackerCount) {
            ASSERT_TRUE(play.wasFielded || play.wasHomeRun);
            // Exactly one batter is demanded only if the record's outs came true and the inning
            // goes on; otherwise just the upper limit above holds.
            const bool isTruthful = record.outsOnPlay == play.outs && engine.getOut_count() < kOutsPerInning;
            ASSERT_TRUE(!isTruthful || batters == 1) << "a runner vanished";
            ASSERT_TRUE(!play.wasHomeRun || (play.outs == 0 && runnerCount(engine) == 0));
        }
        // Changes sides after a third out, so that the next record does not start with the inning
        // already over.
        changeSidesIfDue(engine);
    }
}

}  // namespace
}  // namespace pennant
