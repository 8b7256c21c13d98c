#pragma once

namespace pennant {

/// The timeline that puts a layout at rest; where a layout has only one motion, it is that motion.
inline constexpr const char* kDefaultTimeline = "Default Timeline";

}  // namespace pennant
