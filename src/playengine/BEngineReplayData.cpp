/*
 * Turns a comma-separated replay text into records and plays a record on the engine. parse fills
 * one running record token by token, and the play key, which comes first, decides how many tokens
 * belong to it. process sets the batter's side, the runners' extra base, the out base and the flag
 * before it starts a play, since the start methods read that state. The flag picks a bunt or an
 * inside-the-park home run, and everything else goes out as an ordinary pitch built from the key.
 */
#include "playengine/BEngineReplayData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "playengine/BEngine.h"

namespace pennant {

using namespace field;

namespace {

/// The tokens of a record, in their order on the wire.
enum Token {
    kKey,
    kReserved,
    kFlag,
    kOuts,
    kFirstSkill,
    // Four skill codes take tokens 4 to 7 and three boost codes 8 to 10, which puts kRightBatter
    // at 11. A token added or moved here shifts all that follow.
    kFirstBoost = kFirstSkill + 4,
    kRightBatter = kFirstBoost + 3,
    kFieldError,
    kBalls,
    kStrikes,
    kAdvanceKind,
    kOutBase,
    kHitX,
    kHitZ,
    kBallSpeed,
    kNewPitcher,
    kRightBatterAfterChange,
};

// A pitcher change has 22 tokens, a known play without a batted ball 17, and a batted ball or an
// unknown key 20. The range test relies on the order of the keys in their enum.
Token lastTokenOf(ReplayKey key) {
    if (key == REPLAY_KEY_PITCHER_CHANGE) return kRightBatterAfterChange;
    const bool isKnown = key >= REPLAY_KEY_SO && key <= REPLAY_KEY_NOTOUT_FAIL;
    return isKnown && !isBattedBall(key) ? kOutBase : kBallSpeed;
}

int toInt(const std::string& text) {
    // Text without a number gives 0, and a value too large for an int is held at the nearest limit
    // instead of wrapping in the cast.
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

float toFloat(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

// The skill and boost codes are kept as text and share the default branch: token 6 goes to
// skillCodes[2], token 9 to boostCodes[1].
void store(ReplayRecord& record, int token, const std::string& text) {
    switch (token) {
        case kKey: record.playKey = static_cast<ReplayKey>(toInt(text)); break;
        case kReserved: record.reserved = toInt(text); break;
        case kFlag: record.flagName = getIntFlagToStrFlag(toInt(text)); break;
        case kOuts: record.outsOnPlay = toInt(text); break;
        case kRightBatter: record.isRightBatter = toInt(text) != 0; break;
        case kFieldError: record.isFieldError = toInt(text) != 0; break;
        case kBalls: record.ballCount = toInt(text); break;
        case kStrikes: record.strikeCount = toInt(text); break;
        case kAdvanceKind: record.advanceKind = toInt(text); break;
        case kOutBase: record.outBase = toInt(text); break;
        case kHitX: record.hitPoint.x = toFloat(text); break;
        case kHitZ: record.hitPoint.z = toFloat(text); break;
        case kBallSpeed: record.ballSpeed = toFloat(text); break;
        case kNewPitcher: record.newPitcherId = toInt(text); break;
        case kRightBatterAfterChange: record.isRightBatterAfterChange = toInt(text) != 0; break;
        default:
            (token < kFirstBoost ? record.skillCodes[token - kFirstSkill] : record.boostCodes[token - kFirstBoost]) =
                text;
    }
}

struct ExtraAdvance {
    int from;
    int to;
};
/// By a record's `advanceKind`.
constexpr std::array<ExtraAdvance, 7> kExtraAdvances{{
    {kFirst, kThird},
    {kSecond, kHome},
    {kThird, kHome},
    {kSecond, kHome},
    {kFirst, kThird},
    {kSecond, kHome},
    {kSecond, kHome},
}};

// A key that is neither listed nor a steal counts as a batted ball.
PitchKind pitchKindOf(ReplayKey key) {
    switch (key) {
        case REPLAY_KEY_SO: return PitchKind::Strikeout;
        case REPLAY_KEY_BB: return PitchKind::Walk;
        case REPLAY_KEY_HBP: return PitchKind::HitByPitch;
        case REPLAY_KEY_WILDPITCH: return PitchKind::WildPitch;
        case REPLAY_KEY_FOIL: return PitchKind::PassedBall;
        case REPLAY_KEY_NOTOUT_SUCCESS:
        case REPLAY_KEY_NOTOUT_FAIL: return PitchKind::NotOut;
        default: return isSteal(key) ? PitchKind::Steal : PitchKind::Batted;
    }
}

Pitch pitchOf(const ReplayRecord& record) {
    const ReplayKey key = record.playKey;
    Pitch pitch;
    pitch.kind = pitchKindOf(key);
    // The record may still hold the hit point of an earlier play, so it is copied only for keys
    // that bring their own.
    if (isBattedBall(key)) {
        pitch.aim = record.hitPoint;
        pitch.ballSpeed = record.ballSpeed;
    }
    pitch.outsOnPlay = record.outsOnPlay;
    pitch.isFieldError = record.isFieldError;
    pitch.isDoubleSteal = isDoubleSteal(key);
    pitch.isStealSuccess = key == REPLAY_KEY_STEAL_SUCCESS || key == REPLAY_KEY_DOUBLESTEAL_SUCCESS;
    pitch.notOutReaches = key == REPLAY_KEY_NOTOUT_SUCCESS;
    return pitch;
}

}  // namespace

std::vector<ReplayRecord> BEngineReplayData::parse(std::string_view replay) {
    // One record serves the whole text, so a field that a shorter record lacks keeps its value
    // from the record before. The values set here apply until a token replaces them.
    ReplayRecord record;
    record.playKey = static_cast<ReplayKey>(kAbsent);
    record.reserved = kAbsent;
    record.isRightBatter = record.isRightBatterAfterChange = true;
    record.hitPoint = {kAbsent, 0, kAbsent};
    record.ballSpeed = kAbsent;
    record.newPitcherId = kAbsent;

    std::vector<ReplayRecord> records;
    int token = kKey;
    // `<=` lets the empty token after a trailing comma count, and empty text is read as a single
    // empty token. After the last token, `start` is one past the size and the loop ends.
    for (size_t start = 0; start <= replay.size();) {
        const size_t end = std::min(replay.find(',', start), replay.size());
        store(record, token, std::string(replay.substr(start, end - start)));
        // The key is stored before this test, so the length fits the current record. A record cut
        // short at the end of the text is dropped.
        if (token++ == lastTokenOf(record.playKey)) {
            records.push_back(record);
            token = kKey;
        }
        start = end + 1;
    }
    return records;
}

void BEngineReplayData::process(const ReplayRecord& record) {
    const bool isPitcherChange = record.playKey == REPLAY_KEY_PITCHER_CHANGE;
    engine_.setServerRightAttacker(isPitcherChange ? record.isRightBatterAfterChange : record.isRightBatter);
    // A number outside the table means that no runner takes an extra base; 0 sends the runner on
    // first to third.
    if (record.advanceKind >= 0 && record.advanceKind < std::ssize(kExtraAdvances)) {
        const auto [from, to] = kExtraAdvances[record.advanceKind];
        engine_.setAttackerAddDstBase(from, to);
    }
    engine_.setCanOutBase(record.outBase, true);
    engine_.setBatterHomeBaseIn();
    const PlayFlag flag = playFlagNamed(record.flagName);
    // Must precede the start calls, because startBunt and startISPHomerun choose the fielders'
    // posts by the flag.
    engine_.setPlayFlag(flag);
    // A change of pitcher only updates the batter's side and the settings above; no ball is
    // thrown.
    if (isPitcherChange) return;

    const Pitch pitch = pitchOf(record);
    // The flag decides here, not the key. Bunts and inside-the-park plays take only the aim and
    // the speed, so the record's outs and error do not go with them.
    if (isAnyBunt(flag)) {
        engine_.startBunt(pitch.aim, pitch.ballSpeed);
    } else if (isInsideThePark(flag)) {
        engine_.startISPHomerun(pitch.aim, pitch.ballSpeed);
    } else {
        engine_.startPitcherFire(pitch);
    }
}

}  // namespace pennant
