#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "playengine/Field.h"

namespace pennant {

class BEngine;

/// What a record says happened. The values are the numbers on the wire, where any other may occur too.
enum ReplayKey : int {
    REPLAY_KEY_SO,
    REPLAY_KEY_BB,
    REPLAY_KEY_HBP,
    REPLAY_KEY_HIT_HOMERUN,
    REPLAY_KEY_HIT_ISPHOMERUN,
    REPLAY_KEY_HIT_HIT3,
    REPLAY_KEY_HIT_HIT2,
    REPLAY_KEY_HIT_HIT1,
    REPLAY_KEY_HIT_INHIT,
    REPLAY_KEY_HIT_BUNT,
    REPLAY_KEY_OUT,
    REPLAY_KEY_PITCHER_CHANGE,
    REPLAY_KEY_STEAL_SUCCESS,
    REPLAY_KEY_STEAL_FAIL,
    REPLAY_KEY_WILDPITCH,
    REPLAY_KEY_FOIL,  ///< a passed ball
    REPLAY_KEY_DOUBLESTEAL_SUCCESS,
    REPLAY_KEY_DOUBLESTEAL_FAIL,
    REPLAY_KEY_NOTOUT_SUCCESS,  ///< the batter reaches first on an uncaught third strike
    REPLAY_KEY_NOTOUT_FAIL,
};

constexpr bool isBattedBall(ReplayKey key) {
    return key >= REPLAY_KEY_HIT_HOMERUN && key <= REPLAY_KEY_OUT;
}

constexpr bool isDoubleSteal(ReplayKey key) {
    return key == REPLAY_KEY_DOUBLESTEAL_SUCCESS || key == REPLAY_KEY_DOUBLESTEAL_FAIL;
}

constexpr bool isSteal(ReplayKey key) {
    return key == REPLAY_KEY_STEAL_SUCCESS || key == REPLAY_KEY_STEAL_FAIL || isDoubleSteal(key);
}

/// Whether the same batter is still up after the record.
constexpr bool keepsBatter(ReplayKey key) {
    return key >= REPLAY_KEY_PITCHER_CHANGE && key <= REPLAY_KEY_DOUBLESTEAL_FAIL;
}

/// Stands in a record for a skill or boost that is not there.
inline constexpr const char* kNoReplayCode = "NULL";

/// One play of a match. A field that the key does not carry holds what an earlier record left in it.
struct _tagReplayData {
    ReplayKey playKey = REPLAY_KEY_SO;
    int reserved = 0;
    bool isFieldError = false;
    bool isRightBatter = false;
    bool isRightBatterAfterChange = false;
    FieldPoint hitPoint;
    float ballSpeed = 0;  ///< over the ground, in metres per second
    int newPitcherId = 0;
    int ballCount = 0;
    int strikeCount = 0;
    int advanceKind = 7;  ///< which runner takes an extra base; 7 for none
    int outBase = field::kNoBase;
    /// The batter's two skills, then the pitcher's.
    std::array<std::string, 4> skillCodes{kNoReplayCode, kNoReplayCode, kNoReplayCode, kNoReplayCode};
    std::array<std::string, 3> boostCodes{kNoReplayCode, kNoReplayCode, kNoReplayCode};
    std::string flagName;
    int outsOnPlay = 0;
};
using ReplayRecord = _tagReplayData;

/// Reads a match's replay string and starts its plays on an engine.
class BEngineReplayData {
public:
    explicit BEngineReplayData(BEngine& engine) : engine_(engine) {}

    /// The records in order. Never fails: a damaged string gives fewer or odd ones.
    static std::vector<ReplayRecord> parse(std::string_view replay);
    /// Starts the record's play; call it only while `BEngine::isCanPlay()`.
    void process(const ReplayRecord& record);

private:
    BEngine& engine_;
};

}  // namespace pennant
