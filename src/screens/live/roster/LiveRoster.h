#pragma once

#include <vector>

#include "model/LiveSlots.h"
#include "screens/live/model/LiveGameDay.h"
#include "screens/live/model/LivePlayerSet.h"
#include "screens/live/schedule/LiveSchedule.h"

namespace pennant {

/// The user's fourteen cards, and the day of league games in which they earn points.
struct LiveRoster {
    LiveRoster() = default;
    explicit LiveRoster(const JSONNode& answer);

    /// 0 for an empty slot.
    std::int64_t cardIdAt(int slot) const { return cardIdOf(lineUp, slot); }
    LivePlayerSet getLivePlayerSetByIndex(int slot) const { return cards.getLivePlayerSetByPlayerId(cardIdAt(slot)); }
    int getMyRosterCost() const;
    /// Whether the slot's player is out of position, injured or without a game today.
    bool earnsNoPoints(int slot) const;

    LiveLineUp lineUp;
    LivePlayerListSet cards;
    /// Today's, by start time.
    std::vector<ScheduleMatch> matches;
    LiveGameDay day;
    int maxCost = 0;
};

}  // namespace pennant
