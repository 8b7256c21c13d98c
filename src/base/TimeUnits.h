/*
 * Factors between units of time; those in milliseconds are 64-bit, because a 32-bit int holds less
 * than 25 days of them.
 */
#pragma once

#include <cstdint>

namespace pennant {

inline constexpr int kSecondsPerHour = 3600;

inline constexpr std::int64_t kMsPerSecond = 1000;
inline constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
inline constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
inline constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

}  // namespace pennant
