#pragma once

#include <optional>
#include <string>

#include "base/Random.h"
#include "playengine/Staging.h"

namespace practice::match {

/// A play as the scorer names it.
enum class Outcome {
    Strikeout,
    StrikeoutThrownOut,
    StrikeoutReaching,
    Walk,
    HitByPitch,
    GroundOut,
    ForceOut,
    DoublePlay,
    SacrificeBunt,
    FlyOut,
    PopOut,
    FoulOut,
    LineOut,
    Error,
    BuntSingle,
    InfieldSingle,
    GroundSingle,
    Single,
    Double,
    Triple,
    InsideTheParkHomeRun,
    HomeRun,
    Steal,
    CaughtStealing,
    DoubleSteal,
    WildPitch,
    PassedBall,
};

/// The bases that a hit is worth; 0 for anything else.
int basesOfHit(Outcome outcome);

/// A play that has been staged and found to be what it was meant to be.
struct Play {
    Outcome outcome;
    pennant::ReplayRecord record;
    pennant::StagedPlay staged;
    /// The engine when the play is over, before any change of sides.
    pennant::BEngine after;
};

/// Tries batted balls on copies of `engine` until one has that outcome and leaves the runners in a legal
/// order; none when this base and out state yields no such play. `record` brings the batter's side, the
/// count and the codes.
std::optional<Play> findPlay(const pennant::BEngine& engine, Outcome outcome, pennant::ReplayRecord record,
                             pennant::Random& random);

/// The record as it stands in a replay string.
std::string toTokens(const pennant::ReplayRecord& record);

}  // namespace practice::match
