#pragma once

#include <cstdint>

namespace pennant {

struct MyTeam;

/// The rules by which a club's energy or tickets refill between answers; it works on the club's own fields.
/// Times are milliseconds on the game clock.
struct RefillGauge {
    static RefillGauge energyOf(MyTeam& team);
    static RefillGauge ticketsOf(MyTeam& team);

    /// Raises the maximum by `bonus` while an extension runs, and ends one that has expired.
    void applyExtension(std::int64_t now, int bonus);
    /// Adds one point if one is due; true when it did.
    bool refill(std::int64_t now);

    bool isFull() const { return value >= max; }
    /// How far the next point is, from 0 to 1; 0 when full.
    float progress(std::int64_t now) const;
    std::int64_t secondsToNextPoint(std::int64_t now) const;
    bool isExtended(std::int64_t now) const { return extendTime > now; }

    int& value;
    int& max;
    int baseMax;
    std::int64_t& extendTime;
    /// When the running period began.
    std::int64_t& refillTime;
    std::int64_t periodSeconds;
};

}  // namespace pennant
