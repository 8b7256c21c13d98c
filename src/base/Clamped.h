#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace pennant {

/// A wide result narrowed to an int, at the edge of the range when it lies beyond: numbers from answers may hold
/// anything, and arithmetic on them must neither wrap nor overflow.
constexpr int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The sum of ints, taken in 64 bits and clamped to the int range.
template <std::same_as<int>... Ints>
constexpr int clampedSum(Ints... values) {
    return clampToInt((std::int64_t{0} + ... + values));
}

}  // namespace pennant
