/*
 * Fixes the client's version text and market code at compile time.
 */
#pragma once

namespace pennant {

inline constexpr const char* kClientVersion = "2.0.2";
inline constexpr const char* kMarketCode = "GOOGLE";

}  // namespace pennant
