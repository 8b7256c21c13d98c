#include "practice/match/Play.h"

#include <fmt/format.h>

#include <cmath>

#include "playengine/BEngineUtil.h"

namespace practice::match {

using namespace pennant;
using namespace pennant::field;

namespace {

constexpr int kTriesPerPlay = 40;

/// Where the batter ends up, beside first, second and third.
constexpr int kBatterOut = 0;
constexpr int kBatterScores = 4;
constexpr int kBatterStays = -1;

struct Range {
    float low = 0;
    float high = 0;
};

/// How an outcome is written down, what the engine must make of it, and which balls are worth trying.
struct Recipe {
    ReplayKey key;
    int outs;
    int batter;
    PlayFlag flag = PlayFlag::None;
    Range degrees;  ///< off the line to centre field, to either side
    Range metres;
    Range seconds;  ///< in the air
};

Recipe recipeOf(Outcome outcome) {
    using enum Outcome;
    using Flag = PlayFlag;
    // clang-format off
    switch (outcome) {
        case Strikeout:            return {REPLAY_KEY_SO, 1, kBatterOut};
        case StrikeoutThrownOut:   return {REPLAY_KEY_NOTOUT_FAIL, 1, kBatterOut};
        case StrikeoutReaching:    return {REPLAY_KEY_NOTOUT_SUCCESS, 0, kFirst};
        case Walk:                 return {REPLAY_KEY_BB, 0, kFirst};
        case HitByPitch:           return {REPLAY_KEY_HBP, 0, kFirst};
        case Steal:                return {REPLAY_KEY_STEAL_SUCCESS, 0, kBatterStays};
        case CaughtStealing:       return {REPLAY_KEY_STEAL_FAIL, 1, kBatterStays};
        case DoubleSteal:          return {REPLAY_KEY_DOUBLESTEAL_SUCCESS, 0, kBatterStays};
        case WildPitch:            return {REPLAY_KEY_WILDPITCH, 0, kBatterStays};
        case PassedBall:           return {REPLAY_KEY_FOIL, 0, kBatterStays};
        case GroundOut:            return {REPLAY_KEY_OUT, 1, kBatterOut, Flag::Grounder, {4, 42}, {9, 16}, {0.4f, 0.7f}};
        case ForceOut:             return {REPLAY_KEY_OUT, 1, kFirst, Flag::None, {4, 42}, {9, 16}, {0.4f, 0.7f}};
        case DoublePlay:           return {REPLAY_KEY_OUT, 2, kBatterOut, Flag::DoublePlaySecondFirst, {10, 25}, {13, 20}, {0.4f, 0.55f}};
        case SacrificeBunt:        return {REPLAY_KEY_OUT, 1, kBatterOut, Flag::SacrificeBunt, {5, 38}, {3, 6}, {0.45f, 0.7f}};
        case FlyOut:               return {REPLAY_KEY_OUT, 1, kBatterOut, Flag::None, {0, 42}, {68, 108}, {3.2f, 4.6f}};
        case PopOut:               return {REPLAY_KEY_OUT, 1, kBatterOut, Flag::InfieldFly, {0, 43}, {22, 48}, {3, 4.4f}};
        case FoulOut:              return {REPLAY_KEY_OUT, 1, kBatterOut, Flag::InfieldFoulFly, {49, 60}, {20, 32}, {3.2f, 4.2f}};
        case LineOut:              return {REPLAY_KEY_OUT, 1, kBatterOut, Flag::InfieldLineDrive, {12, 42}, {30, 42}, {0.85f, 1.2f}};
        case Error:                return {REPLAY_KEY_OUT, 0, kFirst, Flag::Grounder, {4, 42}, {9, 16}, {0.4f, 0.7f}};
        case BuntSingle:           return {REPLAY_KEY_HIT_BUNT, 0, kFirst, Flag::Bunt, {25, 42}, {3, 6}, {0.45f, 0.7f}};
        case InfieldSingle:        return {REPLAY_KEY_HIT_INHIT, 0, kFirst, Flag::Grounder, {12, 42}, {7, 12}, {0.7f, 1.3f}};
        case GroundSingle:         return {REPLAY_KEY_HIT_HIT1, 0, kFirst, Flag::None, {0, 32}, {12, 22}, {0.35f, 0.55f}};
        case Single:               return {REPLAY_KEY_HIT_HIT1, 0, kFirst, Flag::None, {0, 40}, {48, 68}, {1.6f, 2.8f}};
        case Double:               return {REPLAY_KEY_HIT_HIT2, 0, kSecond, Flag::None, {8, 42}, {80, 112}, {2.2f, 3.4f}};
        case Triple:               return {REPLAY_KEY_HIT_HIT3, 0, kThird, Flag::None, {13, 23}, {70, 105}, {1.9f, 3.2f}};
        case InsideTheParkHomeRun: return {REPLAY_KEY_HIT_ISPHOMERUN, 0, kBatterScores, Flag::None, {12, 42}, {85, 108}, {2.2f, 3.2f}};
        case HomeRun:              break;
    }
    // clang-format on
    return {REPLAY_KEY_HIT_HOMERUN, 0, kBatterScores, Flag::None, {0, 41}, {116, 136}, {3.5f, 4.6f}};
}

/// To the centimetre, so that the value staged is the value that the replay string gives back.
float rounded(float value) {
    return static_cast<float>(std::round(value * 100.0) / 100.0);
}

void aimBall(ReplayRecord& record, const Recipe& recipe, Random& random) {
    constexpr float kCentreField = 90;
    constexpr double kPulledShare = 0.6;
    const auto draw = [&](Range range) { return random.uniform(range.low, range.high); };
    const bool isToLeftField = random.chance(kPulledShare) == record.isRightBatter;
    const float degrees = draw(recipe.degrees);
    const float metres = draw(recipe.metres);
    const FieldPoint aim =
        BEngineUtil::pointAtBearing(kBases[kHome], kCentreField + (isToLeftField ? degrees : -degrees), metres);
    record.hitPoint = {rounded(aim.x), 0, rounded(aim.z)};
    record.ballSpeed = rounded(metres / draw(recipe.seconds));
}

/// Now and then the third-base coach waves a runner on.
int drawAdvanceKind(Outcome outcome, const BEngine& engine, Random& random) {
    constexpr int kSecondGoesHome = 1;
    constexpr int kNoExtraAdvance = 7;
    const bool isOutfieldSingle = outcome == Outcome::Single || outcome == Outcome::GroundSingle;
    return isOutfieldSingle && engine.isBaseRunner(kSecond) && random.chance(0.6) ? kSecondGoesHome : kNoExtraAdvance;
}

/// How far an attacker has come when the play is over.
int progressOf(const Play& play, int slot) {
    const B3DPlayer& runner = play.after.getAttacker(slot);
    return play.staged.wasPutOut[slot] ? kBatterOut : runner.isRunning ? runner.srcBase : kBatterScores;
}

/// Nobody went back, passed the runner ahead or shares a base with him, and every run was counted.
bool areRunnersInOrder(const BEngine& before, const Play& play, bool batterRuns) {
    std::array<int, kBaseCount> progressByStart{};
    if (batterRuns) progressByStart[kHome] = progressOf(play, before.getBatterIdx());
    for (int slot = 0; slot < kAttackerCount; ++slot) {
        const B3DPlayer& runner = before.getAttacker(slot);
        if (runner.isRunning) progressByStart[runner.srcBase] = progressOf(play, slot);
    }
    int ahead = kBatterScores;
    int scorers = 0;
    for (int start = kThird; start >= kHome; --start) {
        const int progress = progressByStart[start];
        if (progress == kBatterOut) continue;
        if (progress < start || progress > ahead || (progress == ahead && progress != kBatterScores)) return false;
        scorers += progress == kBatterScores;
        ahead = progress;
    }
    if (play.after.getOut_count() == kOutsPerInning) return play.staged.runs == 0;
    return play.staged.runs == scorers || play.after.isFinished();
}

bool isAsMeant(const BEngine& before, const Play& play, const Recipe& recipe) {
    const StagedPlay& staged = play.staged;
    const Outcome outcome = play.outcome;
    const bool batterRuns = recipe.batter != kBatterStays && outcome != Outcome::Strikeout;
    if (staged.outs != recipe.outs || !areRunnersInOrder(before, play, batterRuns)) return false;
    if (batterRuns && progressOf(play, before.getBatterIdx()) != recipe.batter) return false;
    if (!isBattedBall(recipe.key)) return true;

    const bool isInfieldBall = !isOutFielder(play.after.getMyBallId());
    return staged.wasCaught == (outcome >= Outcome::FlyOut && outcome <= Outcome::LineOut) &&
           staged.wasFoul == (outcome == Outcome::FoulOut) && staged.wasHomeRun == (outcome == Outcome::HomeRun) &&
           (staged.erringFielder != kNoFielder) == (outcome == Outcome::Error) &&
           (outcome == Outcome::Error ||
            isInfieldBall == (recipe.flag != PlayFlag::None || outcome == Outcome::ForceOut));
}

}  // namespace

int basesOfHit(Outcome outcome) {
    return outcome >= Outcome::BuntSingle && outcome <= Outcome::HomeRun ? recipeOf(outcome).batter : 0;
}

std::optional<Play> findPlay(const BEngine& engine, Outcome outcome, ReplayRecord record, Random& random) {
    const Recipe recipe = recipeOf(outcome);
    PlayFlag flag = recipe.flag;
    if (outcome == Outcome::InsideTheParkHomeRun) {
        flag = record.isRightBatter ? PlayFlag::InsideTheParkRightBatter : PlayFlag::InsideTheParkLeftBatter;
    }
    record.playKey = recipe.key;
    record.flagName = getIntFlagToStrFlag(static_cast<int>(flag));
    record.outsOnPlay = recipe.outs;
    record.isFieldError = outcome == Outcome::Error;

    const bool isBatted = isBattedBall(recipe.key);
    for (int tries = isBatted ? kTriesPerPlay : 1; tries > 0; --tries) {
        if (isBatted) aimBall(record, recipe, random);
        record.advanceKind = drawAdvanceKind(outcome, engine, random);
        Play play{.outcome = outcome, .record = record, .after = engine};
        play.staged = stagePlay(play.after, record);
        if (isAsMeant(engine, play, recipe)) return play;
    }
    return std::nullopt;
}

std::string toTokens(const ReplayRecord& record) {
    std::string tokens =
        fmt::format("{},{},{},{},{},{},{:d},{:d},{},{},{},{}", static_cast<int>(record.playKey), record.reserved,
                    static_cast<int>(playFlagNamed(record.flagName)), record.outsOnPlay,
                    fmt::join(record.skillCodes, ","), fmt::join(record.boostCodes, ","), record.isRightBatter,
                    record.isFieldError, record.ballCount, record.strikeCount, record.advanceKind, record.outBase);
    const bool isPitcherChange = record.playKey == REPLAY_KEY_PITCHER_CHANGE;
    if (isPitcherChange || isBattedBall(record.playKey)) {
        tokens += fmt::format(",{:.2f},{:.2f},{:.2f}", record.hitPoint.x, record.hitPoint.z, record.ballSpeed);
    }
    if (isPitcherChange) tokens += fmt::format(",{},{:d}", record.newPitcherId, record.isRightBatterAfterChange);
    return tokens;
}

}  // namespace practice::match
