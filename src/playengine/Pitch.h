#pragma once

#include "playengine/B3DNode.h"

namespace pennant {

/// What happens when the pitch reaches the plate.
enum class PitchKind { Batted, Bunt, Strikeout, Walk, HitByPitch, WildPitch, PassedBall, NotOut, Steal };

/// The order for one play.
struct Pitch {
    PitchKind kind = PitchKind::Batted;
    /// Where a batted ball first comes down, and its speed over the ground in metres per second.
    FieldPoint aim = kNowhere;
    float ballSpeed = kAbsent;
    /// The outs that the play will make; a run waits while they could end the inning.
    int outsOnPlay = 0;
    bool isFieldError = false;
    /// Every runner goes with the pitch.
    bool isAdvanceAll = false;
    bool isDoubleSteal = false;
    bool isStealSuccess = false;
    /// An uncaught third strike rolls far enough for the batter to reach first.
    bool notOutReaches = false;
};

}  // namespace pennant
