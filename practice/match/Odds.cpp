/*
 * Draws the next event from chances that depend on the bases, the outs and the ratings. A running
 * play passes through a series of separate draws, while a plate appearance is one draw from a
 * weighted table. When a drawn outcome cannot be staged, a fallback chain leads to simpler ones.
 */
#include "practice/match/Odds.h"

#include <cmath>

namespace practice::match {

using namespace pennant::field;
using pennant::BEngine;
using pennant::Random;
using enum Outcome;

namespace {

/// Multiplies a likelihood: ten rating points ahead make it about a tenth greater.
double edge(int rating, int against) {
    // Equal ratings give 1, and swapping the two gives the reciprocal: 75 against 65 is about
    // 1.105, 65 against 75 about 0.905.
    return std::exp((rating - against) / 100.0);
}

struct Weighted {
    Outcome outcome;
    double weight;
};

Outcome pick(std::initializer_list<Weighted> choices, Random& random) {
    double total = 0;
    for (const Weighted& choice : choices) total += choice.weight;
    // Weights need not add up to 100. With weights 2 and 3 and a draw of 0.5, left goes from 2.5
    // to 0.5 to -2.5, which picks the second. A weight of 0 cannot be picked here; should rounding
    // leave nothing picked, the first choice is used, so it must always be possible.
    double left = random.unit() * total;
    for (const Weighted& choice : choices) {
        left -= choice.weight;
        if (left < 0) return choice.outcome;
    }
    return choices.begin()->outcome;
}

}  // namespace

std::optional<Outcome> drawRunningPlay(const BEngine& engine, const std::array<int, 4>& speeds, const Pitcher& pitcher,
                                       Random& random) {
    const bool onFirst = engine.isBaseRunner(kFirst);
    const bool onSecond = engine.isBaseRunner(kSecond);
    const bool onThird = engine.isBaseRunner(kThird);
    if (!onFirst && !onSecond && !onThird) return std::nullopt;
    if (random.chance(0.025 * edge(kAverageRating, pitcher.control)))
        return random.chance(0.8) ? WildPitch : PassedBall;
    if (onSecond && onThird) return std::nullopt;
    if (!onFirst && !onSecond) return std::nullopt;

    // The runner on second, if there is one, sets the pace. A speed of 85 gives about 1.22, which
    // from first raises the attempts from 9 to about 13 per cent and the success rate from 74 to
    // about 82.
    const double pace = edge(speeds[onSecond ? kSecond : kFirst], kAverageRating);
    if (!random.chance((onSecond ? 0.02 : 0.09) * pace * pace)) return std::nullopt;
    if (!random.chance(0.74 * std::sqrt(pace))) return CaughtStealing;
    return onFirst && onSecond ? DoubleSteal : Steal;
}

Outcome drawPlateAppearance(const BEngine& engine, const Batter& batter, const Pitcher& pitcher, Random& random) {
    const double contact = edge(batter.contact, pitcher.stuff);
    const double power = edge(batter.power, pitcher.stuff);
    const double eye = edge(batter.eye, pitcher.control);
    const double speed = edge(batter.speed, kAverageRating);

    const int outs = engine.getOut_count();
    const bool onFirst = engine.isBaseRunner(kFirst);
    // Grounders keep their total weight either way: 5 + 5 + 9.5 is the same 19.5 that a plain
    // ground out has otherwise.
    const bool canTurnTwo = onFirst && outs < 2;
    const bool mayRunOnStrikeThree = !onFirst && !engine.isBaseRunner(kThird);
    // Outcomes that the situation rules out get weight 0 in the table. Where a sacrifice is
    // possible, id 0, the pitcher at bat, gets 60; others bunt less the more power they have.
    const bool maySacrifice = outs == 0 && (onFirst || engine.isBaseRunner(kSecond)) && !engine.isBaseRunner(kThird);

    // In per cent of the plate appearances between two average players.
    return pick({{Strikeout, 22.6 / contact},
                 {StrikeoutThrownOut, mayRunOnStrikeThree ? 0.5 : 0},
                 {StrikeoutReaching, mayRunOnStrikeThree ? 0.15 : 0},
                 {Walk, 8.5 * eye},
                 {HitByPitch, 1.1},
                 {GroundOut, canTurnTwo ? 5.0 : 19.5},
                 {ForceOut, canTurnTwo ? 5.0 : 0},
                 {DoublePlay, canTurnTwo ? 9.5 : 0},
                 {SacrificeBunt, !maySacrifice    ? 0
                                 : batter.id == 0 ? 60
                                                  : 4 / (power * power)},
                 {FlyOut, 16},
                 {PopOut, 3.7},
                 {FoulOut, 1.5},
                 {LineOut, 3},
                 {Error, 0.8},
                 {BuntSingle, 0.2 * speed},
                 {InfieldSingle, 1.0 * speed},
                 {GroundSingle, 4.5 * contact},
                 {Single, 8.3 * contact},
                 {Double, 4.6 * power},
                 {Triple, 0.4 * speed},
                 {InsideTheParkHomeRun, 0.03 * speed},
                 {HomeRun, 3.57 * power * power}},
                random);
}

Outcome plainerThan(Outcome outcome) {
    // Has to come before the test for hits, which would otherwise turn a single into itself and
    // keep the caller's loop from ending. Triple and InsideTheParkHomeRun are also tested early,
    // to reach a closer hit first.
    if (outcome == Single) return Walk;
    if (outcome == InsideTheParkHomeRun) return HomeRun;
    if (outcome == Triple) return Double;
    if (outcome == Error || basesOfHit(outcome) > 0) return Single;
    if (outcome == DoublePlay) return ForceOut;
    if (outcome == GroundOut) return FlyOut;
    // Depends on the order of Outcome: what comes before GroundOut becomes a strikeout, the rest a
    // ground out. A ground out in turn goes through FlyOut to Strikeout.
    return outcome == FlyOut || outcome < GroundOut ? Strikeout : GroundOut;
}

}  // namespace practice::match
