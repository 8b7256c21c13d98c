#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "model/LiveSlots.h"
#include "screens/live/model/LivePlayerSet.h"

namespace pennant {

/// What each card of the roster earned on the last counted day, waiting to be collected.
struct DailyPoint {
    DailyPoint() = default;
    explicit DailyPoint(const JSONNode& json);

    /// `kNoPoints` for a player without a game, 0 for a slot without a card.
    int earnedLp(int slot) const;
    /// Over the slots from `first` up to but not including `end`, leaving out those without a game.
    std::int64_t sumOf(int first, int end) const;
    /// The first of the slots that earned most, if any earned more than 0.
    std::optional<int> bestSlot() const;
    LivePlayerSet cardOf(int slot) const;

    LiveLineUp roster;
    int totalLp = 0;
    int dateId = 0;
    /// By card id.
    std::map<std::int64_t, int> points;
    LivePlayerListSet cards;
};

/// "+0", "+12", "-3", or "-" for `kNoPoints`.
std::string getLpStr(std::int64_t lp);
/// The next value of a count from 0 towards `target`: in tens while far from it, then one by one.
std::int64_t countTowards(std::int64_t target, std::int64_t shown);

}  // namespace pennant
