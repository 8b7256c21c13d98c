#pragma once

#include <cstdint>
#include <functional>

namespace pennant {

/// The device's wall clock. The host supplies it, so that a run on a virtual clock repeats exactly.
class Clock {
public:
    struct Source {
        /// Milliseconds since 1970, UTC.
        std::function<int64_t()> now;
        /// Seconds by which local time is ahead of UTC at the given moment (in milliseconds).
        std::function<int(int64_t)> utcOffset;
    };

    /// Until this is called, and after `resetSingletons`, it is always midnight of 1970 in UTC.
    static void setSource(Source source);

    static int64_t nowMs();
    static int utcOffsetSeconds(int64_t atMs);
};

}  // namespace pennant
