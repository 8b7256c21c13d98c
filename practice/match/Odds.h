#pragma once

#include "practice/match/Match.h"
#include "practice/match/Play.h"

/// What is likely to happen next: a real season's mix, bent by the ratings.
namespace practice::match {

/// A steal or a pitch that gets away, now and then. `speeds` are those of the runners, by base.
std::optional<Outcome> drawRunningPlay(const pennant::BEngine& engine, const std::array<int, 4>& speeds,
                                       const Pitcher& pitcher, pennant::Random& random);

/// How the batter's turn ends.
Outcome drawPlateAppearance(const pennant::BEngine& engine, const Batter& batter, const Pitcher& pitcher,
                            pennant::Random& random);

/// The nearest plainer outcome, for one that the engine would not stage. It ends with those that never fail.
Outcome plainerThan(Outcome outcome);

}  // namespace practice::match
