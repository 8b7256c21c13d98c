#pragma once

#include <cstdint>

namespace pennant {

/// The shape of a change over time. `Hold` keeps the start value until the very end.
enum class Ease : std::uint8_t {
    Linear,
    Hold,
    In,
    Out,
    InOut,
    ExponentialIn,
    ExponentialOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
};

/// Maps elapsed time 0..1 to progress, exactly 0 and 1 at the ends. `rate` is the power of In, Out and InOut.
float applyEase(Ease ease, float t, float rate = 2);

}  // namespace pennant
