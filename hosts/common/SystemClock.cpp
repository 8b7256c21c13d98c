/*
 * Gives Clock the system's wall clock in milliseconds, and the local offset from UTC in seconds
 * for a given moment.
 */
#include "hosts/common/SystemClock.h"

#include <chrono>
#include <ctime>

namespace pennant {

Clock::Source systemClock() {
    return {.now =
                [] {
                    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
                    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
                },
            .utcOffset =
                [](std::int64_t atMs) {
                    const std::time_t seconds = atMs / 1000;
                    std::tm local{};
                    // Daylight saving at that moment counts, and a failed conversion gives 0.
                    return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
                }};
}

}  // namespace pennant
