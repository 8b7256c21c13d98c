#pragma once

#include <string>
#include <vector>

#include "screens/live/model/LivePoints.h"
#include "screens/live/model/LiveStats.h"
#include "screens/live/model/Spec.h"

namespace pennant {

/// One bar of a player's point graph: a game, or a day without one.
struct MyRecordInfo {
    int dateId = 0;
    int value = kNoPoints;
    int gameNo = -1;

    /// "7/1" on the first of a month, else "2nd"; "-" without a date.
    std::string dayLabel() const;
    bool operator==(const MyRecordInfo&) const = default;
};

/// Exactly `count` bars that end on `lastDateId`, the oldest first.
std::vector<MyRecordInfo> recentRecords(const std::vector<GameStats>& games, int lastDateId, int count);
/// The bars from 1 March to `lastDateId`, the oldest first; none for a date outside the season.
std::vector<MyRecordInfo> seasonRecords(const Spec& report, int lastDateId);

}  // namespace pennant
