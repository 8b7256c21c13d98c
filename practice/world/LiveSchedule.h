#pragma once

#include "practice/world/LiveLeague.h"

namespace practice {

/// "schedules": a day's games as they stand now. Starters are announced two days ahead.
JSONNode scheduleJson(World& world, int day);

}  // namespace practice
