#pragma once

namespace pennant {

/// An opacity runs from 0, which hides a node, to this.
inline constexpr int kOpaque = 255;

}  // namespace pennant
