#pragma once

#include <cstdint>
#include <string>

#include "stage/Geometry.h"

// How Live mode writes points.
namespace pennant {

/// The points of a day without a game.
constexpr int kNoPoints = -99999;

/// The plain number, or "-" for `kNoPoints`.
std::string pointsText(std::int64_t points);
/// "12,345", or "-" for `kNoPoints`: a total that stands on its own.
std::string groupedPointsText(std::int64_t points);
/// "+12", "0", "-3", or "-" for `kNoPoints`.
std::string signedPointsText(std::int64_t points);
/// The day on which points were earned, to follow a heading.
std::string pointsDateText(int dateId);
/// Green for a gain, red for a loss, grey for neither.
Color pointsColor(std::int64_t points);

}  // namespace pennant
