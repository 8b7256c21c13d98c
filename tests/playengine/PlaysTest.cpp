/*
 * Plays single records through the engine and compares bases, outs and runs with what baseball
 * expects. Each table row is staged by situation, turned into a ReplayRecord and run to its end by
 * stagePlay. Two further tests look at what the table does not show: the sounds and base marks
 * left for the view, and how runs count when the home side wins in its last half inning.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/playengine/Situation.h"

namespace pennant {
namespace {

using enum PlayFlag;

// The point on the ground the ball is hit towards, and its speed. Home plate is the origin, z runs
// towards centre field and positive x towards first base. All zero means that no ball was hit.
struct Ball {
    float x = 0, z = 0, speed = 0;
};

// Bases are written by position with a dash for an empty one, so "1-3" has runners on first and
// third. In `after`, runs are those scored by this one play, not the total.
struct State {
    std::string bases;
    int outs = 0;
    int runs = 0;

    bool operator==(const State&) const = default;
    // Lets a failed comparison print as "1-3, 1 out, 0 in" instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const State& state) {
        return out << state.bases << ", " << state.outs << " out, " << state.runs << " in";
    }
};

struct Case {
    const char* name;
    State before;
    State after;
    ReplayKey key;
    PlayFlag flag = None;
    Ball ball;
    // 7 is none of the three advance kinds named below, so by default no extra base is asked for.
    int advanceKind = 7;
    bool isFieldError = false;
};

// Negative x is the third-base side. kHardToShort goes much the same way as kToShort but at 36
// instead of 25, and the row that turns two at second and first uses the harder one.
constexpr Ball kToShort{-4, 12, 25}, kHardToShort{-5, 17, 36}, kToSecond{4, 12, 25}, kToFirst{8, 10, 22};
constexpr Ball kToThird{-9, 11, 33}, kBunted{-1.5f, 4, 7}, kFlyToCentre{0, 90, 22}, kShortFly{0, 78, 19};
constexpr Ball kSingle{-28, 50, 26}, kDouble{-22, 102, 36}, kTriple{21, 77, 32}, kOverTheFence{0, 135, 32};
// These name the runner who goes for more than the play gives him. In "single, runner waved home",
// kSecondHome takes the runner on second all the way in: "-2-" becomes "1--" with one run.
constexpr int kFirstToThird = 0, kSecondHome = 1, kThirdHome = 2;

// clang-format off
const Case kCases[] = {
    {"strikeout",                  {"1-3"},    {"1-3", 1},    REPLAY_KEY_SO},
    {"walk moves only the forced", {"1-3"},    {"123"},       REPLAY_KEY_BB},
    {"walk forces in a run",       {"123", 2}, {"123", 2, 1}, REPLAY_KEY_BB},
    {"hit by pitch",               {"-2-"},    {"12-"},       REPLAY_KEY_HBP},
    {"grand slam",                 {"123", 2}, {"---", 2, 4}, REPLAY_KEY_HIT_HOMERUN, None, kOverTheFence},
    {"home run that hangs",        {"12-"},    {"---", 0, 3}, REPLAY_KEY_HIT_HOMERUN, None, {0, 127, 14}},
    {"inside the park, right",     {"1--"},    {"---", 0, 2}, REPLAY_KEY_HIT_ISPHOMERUN, InsideTheParkRightBatter, {10, 67, 36}},
    {"inside the park, left",      {"---"},    {"---", 0, 1}, REPLAY_KEY_HIT_ISPHOMERUN, InsideTheParkLeftBatter, {-42, 102, 30}},
    {"triple",                     {"1--"},    {"--3", 0, 1}, REPLAY_KEY_HIT_HIT3, None, kTriple},
    {"cut-off man throws on",      {"---"},    {"--3"},       REPLAY_KEY_HIT_HIT3, None, {-30, 74, 32}},
    {"double",                     {"-2-"},    {"-2-", 0, 1}, REPLAY_KEY_HIT_HIT2, None, kDouble},
    {"double without a relay",     {"---"},    {"-2-"},       REPLAY_KEY_HIT_HIT2, WithoutRelay, kDouble},
    {"single",                     {"1-3"},    {"12-", 0, 1}, REPLAY_KEY_HIT_HIT1, None, kSingle},
    {"single, runner waved home",  {"-2-"},    {"1--", 0, 1}, REPLAY_KEY_HIT_HIT1, None, {-14, 59, 24}, kSecondHome},
    {"single, first to third",     {"1--"},    {"1-3"},       REPLAY_KEY_HIT_HIT1, None, {12, 58, 24}, kFirstToThird},
    {"infield hit",                {"---"},    {"1--"},       REPLAY_KEY_HIT_INHIT, Grounder, {2.59f, 9.66f, 12.5f}},
    {"bunt hit",                   {"1--"},    {"12-"},       REPLAY_KEY_HIT_BUNT, Bunt, {-2.5f, 3.5f, 7}},
    {"sacrifice bunt",             {"1--"},    {"-2-", 1},    REPLAY_KEY_OUT, SacrificeBunt, kBunted},
    {"bunt, force at second",      {"1--"},    {"1--", 1},    REPLAY_KEY_OUT, SacrificeBuntFailsAtSecond, {0, 6, 12}},
    {"bunt, force at third",       {"12-"},    {"12-", 1},    REPLAY_KEY_OUT, SacrificeBuntFailsAtThird, {0, 6, 12}},
    {"ground out counts once",     {"---"},    {"---", 1},    REPLAY_KEY_OUT, Grounder, kToShort},
    {"no run on the third out",    {"123", 2}, {"-23", 3},    REPLAY_KEY_OUT, GrounderWithTwoOuts, kToShort},
    {"grounder to short",          {"1--"},    {"-2-", 1},    REPLAY_KEY_OUT, GrounderToShortstop, kToShort},
    {"grounder to second",         {"--3", 1}, {"---", 2, 1}, REPLAY_KEY_OUT, GrounderToSecond, kToSecond, kThirdHome},
    {"grounder to first",          {"---"},    {"---", 1},    REPLAY_KEY_OUT, GrounderToFirst, kToFirst},
    {"grounder to third",          {"-2-"},    {"-2-", 1},    REPLAY_KEY_OUT, GrounderToThird, kToThird},
    {"fielder's choice",           {"1--"},    {"1--", 1},    REPLAY_KEY_OUT, None, kToShort},
    {"force at home",              {"123"},    {"123", 1},    REPLAY_KEY_OUT, ForceAtHome, kToShort},
    {"double play home to first",  {"123"},    {"-23", 2},    REPLAY_KEY_OUT, DoublePlayHomeFirst, kToThird},
    {"double play third to first", {"12-"},    {"-2-", 2},    REPLAY_KEY_OUT, DoublePlayThirdFirst, kToThird},
    {"double play",                {"1-3"},    {"---", 2, 1}, REPLAY_KEY_OUT, DoublePlaySecondFirst, kHardToShort, kThirdHome},
    {"error",                      {"1--"},    {"12-"},       REPLAY_KEY_OUT, Grounder, kToShort, 7, true},
    {"dropped fly",                {"--3"},    {"-2-", 0, 1}, REPLAY_KEY_OUT, None, {-40, 65, 24}, 7, true},
    {"fly out",                    {"1--"},    {"1--", 1},    REPLAY_KEY_OUT, None, kFlyToCentre},
    {"sacrifice fly",              {"--3", 1}, {"---", 2, 1}, REPLAY_KEY_OUT, None, kFlyToCentre, kThirdHome},
    {"thrown out tagging up",      {"--3"},    {"---", 2},    REPLAY_KEY_OUT, Overrun, kShortFly, kThirdHome},
    {"thrown out without a relay", {"--3"},    {"---", 2},    REPLAY_KEY_OUT, OverrunWithoutRelay, kShortFly, kThirdHome},
    {"pop-up",                     {"12-"},    {"12-", 1},    REPLAY_KEY_OUT, InfieldFly, {-10, 32, 9}},
    {"line drive",                 {"1--"},    {"1--", 1},    REPLAY_KEY_OUT, InfieldLineDrive, {-12, 37, 36}},
    {"foul pop",                   {"1--"},    {"1--", 1},    REPLAY_KEY_OUT, InfieldFoulFly, {-24, 17, 8}},
    {"foul fly",                   {"---"},    {"---", 1},    REPLAY_KEY_OUT, OutfieldFoulFly, {58, 55, 16}},
    {"foul that drops",            {"1--"},    {"1--"},       REPLAY_KEY_OUT, None, {-40, 10, 30}},
    {"pitching change",            {"1-3"},    {"1-3"},       REPLAY_KEY_PITCHER_CHANGE},
    {"steal of second",            {"1-3"},    {"-23"},       REPLAY_KEY_STEAL_SUCCESS},
    {"steal of third",             {"-2-"},    {"--3"},       REPLAY_KEY_STEAL_SUCCESS},
    {"caught at second",           {"1--"},    {"---", 1},    REPLAY_KEY_STEAL_FAIL},
    {"caught at third",            {"-2-"},    {"---", 1},    REPLAY_KEY_STEAL_FAIL},
    {"wild pitch",                 {"123"},    {"-23", 0, 1}, REPLAY_KEY_WILDPITCH},
    {"passed ball",                {"-2-"},    {"--3"},       REPLAY_KEY_FOIL},
    {"double steal",               {"12-"},    {"-23"},       REPLAY_KEY_DOUBLESTEAL_SUCCESS},
    {"double steal of home",       {"1-3"},    {"-2-", 0, 1}, REPLAY_KEY_DOUBLESTEAL_SUCCESS},
    {"double steal fails",         {"12-"},    {"-2-", 1},    REPLAY_KEY_DOUBLESTEAL_FAIL},
    {"third strike gets away",     {"123", 2}, {"123", 2, 1}, REPLAY_KEY_NOTOUT_SUCCESS},
    {"third strike, thrown out",   {"-2-"},    {"-2-", 1},    REPLAY_KEY_NOTOUT_FAIL},
    // Records that make no sense change nothing.
    {"steal with nobody on",       {"---"},    {"---"},       REPLAY_KEY_STEAL_SUCCESS},
    {"steal with no base open",    {"-23"},    {"-23"},       REPLAY_KEY_STEAL_FAIL},
    {"aimed at the plate",         {"1--"},    {"1--"},       REPLAY_KEY_OUT, None, {0, 0, 30}},
    {"ball without speed",         {"1--"},    {"1--"},       REPLAY_KEY_OUT, None, {0, 90, 0}},
    {"bunt flag without a ball",   {"1--"},    {"1--"},       REPLAY_KEY_BB, Bunt},
    {"unknown key",                {"1--"},    {"1--"},       ReplayKey{42}, None, kSingle},
};
// clang-format on

TEST(Plays, EveryKeyAndFlagEndsAsBaseballExpects) {
    // Collect what the rows use, so that the counts at the end can prove the table's coverage.
    std::set<int> keys;
    std::set<PlayFlag> flags;
    for (const Case& play : kCases) {
        SCOPED_TRACE(play.name);
        keys.insert(play.key);
        flags.insert(play.flag);
        // Each row gets its own engine, so the outcome of one cannot leak into the next.
        BEngine engine = situation(play.before.bases, play.before.outs);
        // The starting bases are themselves the result of staged plays. If they were wrong, the
        // comparison below would say nothing about this row.
        ASSERT_EQ(basesText(engine), play.before.bases);

        ReplayRecord record = recordOf(play.key);
        // A record carries its flag as text, so the enum value is turned into the name first.
        record.flagName = getIntFlagToStrFlag(static_cast<int>(play.flag));
        record.hitPoint = {play.ball.x, 0, play.ball.z};
        record.ballSpeed = play.ball.speed;
        record.advanceKind = play.advanceKind;
        record.isFieldError = play.isFieldError;
        // The record states how many outs the play made; for "double play" that is 2 - 0 = 2. The
        // engine is therefore told the outs, while the final bases and the runs are its own work:
        // "1-3" must end as "---" with one run.
        record.outsOnPlay = play.after.outs - play.before.outs;
        const StagedPlay staged = stagePlay(engine, record);
        // An expectation rather than an assertion, so one wrong row does not hide those after it.
        EXPECT_EQ((State{basesText(engine), engine.getOut_count(), staged.runs}), play.after);
        EXPECT_LT(staged.steps, 1500);
    }
    // Twenty named keys and the unknown 42. A new key needs a row above and a higher count here.
    EXPECT_EQ(keys.size(), 21u);
    // None is counted among the 24. A row that merely reuses a flag does not change this number.
    EXPECT_EQ(flags.size(), 24u);
}

TEST(Plays, CallsAndSoundsAreLeftForTheView) {
    BEngine engine = situation("1--");
    ReplayRecord record = recordOf(REPLAY_KEY_OUT);
    record.flagName = "FLAG_DPLAY_21";
    record.hitPoint = {kHardToShort.x, 0, kHardToShort.z};
    record.ballSpeed = kHardToShort.speed;
    // This only starts the play; the loop below moves it on until the engine can take another
    // record.
    BEngineReplayData(engine).process(record);
    std::vector<HitSound> sounds;
    while (!engine.isCanPlay()) {
        engine.update(kEngineStep);
        if (engine.getHitSoundType() != HitSound::None) sounds.push_back(engine.getHitSoundType());
        // The engine leaves the sound in place until its reader clears it. Without this reset the
        // same sound would be collected again at the next step.
        engine.setHitSoundType(HitSound::None);
    }
    EXPECT_EQ(sounds, (std::vector{HitSound::InfieldHit, HitSound::InfieldBounce}));
    // The double play leaves a mark at both bases where an out was made, second for the runner and
    // first for the batter; home, where nothing happened, stays unmarked.
    EXPECT_EQ(engine.getBaseState(field::kFirst), PlayMark::Out);
    EXPECT_EQ(engine.getBaseState(field::kSecond), PlayMark::Out);
    EXPECT_EQ(engine.getBaseState(field::kHome), PlayMark::None);
}

TEST(Plays, OnlyAHomeRunScoresMoreThanTheWinningRun) {
    BEngine tied;
    // A new engine is in the top of the first, so 17 changes lead to the 18th half inning, the
    // bottom of the ninth, with no score.
    for (int half = 0; half < 17; ++half) tied.changeInning();
    // Three walks fill the bases without forcing anyone in, so the game is still tied; a fourth
    // would end it.
    for (int runner = 0; runner < 3; ++runner) stagePlay(tied, recordOf(REPLAY_KEY_BB));
    EXPECT_FALSE(tied.isFinished());

    // With the bases full, a triple would bring in three, but the game ends with the first of
    // them. A ball over the fence counts for all four.
    for (const auto& [ball, runs] : {std::pair{kTriple, 1}, {kOverTheFence, 4}}) {
        // A copy, so that both hits start from the same full bases.
        BEngine engine = tied;
        // Both balls are sent with the key of a triple: it is the ball's flight over the fence,
        // not the key, that makes the second a home run.
        stagePlay(engine, {.playKey = REPLAY_KEY_HIT_HIT3, .hitPoint = {ball.x, 0, ball.z}, .ballSpeed = ball.speed});
        EXPECT_EQ(engine.getSumScore(BattingSide::Home), runs);
        EXPECT_TRUE(engine.isFinished());
    }
}

}  // namespace
}  // namespace pennant
