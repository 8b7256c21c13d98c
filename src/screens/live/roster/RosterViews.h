#pragma once

#include "widget/View.h"

namespace pennant {

struct LiveRoster;
struct ScheduleMatch;

/// Fills a `<LiveRosterCost>`: the total, red when it is over the cap, and the cap.
void applyMyRosterCost(View label, const LiveRoster& roster);

/// A cell of the roster screen's games: the clubs with the start time, the status or the final score.
void setSchdule(View cell, const ScheduleMatch& match);
/// Turns a filled cell to the two starting pitchers.
void setStartingPitcher(View cell, const ScheduleMatch& match);

}  // namespace pennant
