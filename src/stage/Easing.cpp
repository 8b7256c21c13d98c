/*
 * Turns elapsed time into progress with one formula for each curve. The ends are settled before a
 * curve is chosen, so the formulas matter only strictly between 0 and 1.
 */
#include "stage/Easing.h"

#include <cmath>
#include <numbers>

namespace pennant {
namespace {

float backIn(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Runs backwards first: it is negative until t is about 0.63, and lowest, about -0.1, near t =
    // 0.42.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / kPeriod);
}

/// A dropped ball: the fall lasts one unit of time, and each of three bounces half as long as the flight before it.
float bounceOut(float t) {
    // The fall takes 1 and the bounces 1, 0.5 and 0.25, which makes 2.75. At t = 0.5, time 1.375
    // becomes -0.125 from the first bounce's peak, and the result is about 0.766.
    float time = t * 2.75f;
    float halfFlight = 1;
    for (int bounce = 0; bounce < 3 && time > halfFlight; ++bounce) {
        time -= halfFlight * 1.5f;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + time * time;
}

}  // namespace

float applyEase(Ease ease, float t, float rate) {
    if (t <= 0) return 0;
    // Without this, ElasticOut and ExponentialOut would stop slightly off 1.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Hold: return 0;
        case Ease::In: return std::pow(t, rate);
        case Ease::Out: return 1 - std::pow(1 - t, rate);
        case Ease::InOut: return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
        case Ease::ExponentialIn: return std::exp2(10 * (t - 1));
        case Ease::ExponentialOut: return 1 - std::exp2(-10 * t);
        case Ease::BackIn: return backIn(t);
        case Ease::BackOut: return 1 - backIn(1 - t);
        case Ease::ElasticOut: return elasticOut(t);
        case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

}  // namespace pennant
