#pragma once

#include "base/Clock.h"

namespace pennant {

/// The real time, in the system's time zone.
Clock::Source systemClock();

}  // namespace pennant
