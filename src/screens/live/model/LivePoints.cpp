/*
 * Turns points and their dates into display text and colours, keeping kNoPoints apart from real
 * scores.
 */
#include "screens/live/model/LivePoints.h"

#include "services/QorUtils.h"
#include "services/SimpleDate.h"

namespace pennant {

std::string pointsText(std::int64_t points) {
    return points == kNoPoints ? "-" : std::to_string(points);
}

std::string groupedPointsText(std::int64_t points) {
    return points == kNoPoints ? "-" : QorUtils::MakeComma(points);
}

std::string signedPointsText(std::int64_t points) {
    // Negative numbers bring their own sign; kNoPoints is negative too, so it stays "-" without a
    // plus.
    return (points > 0 ? "+" : "") + pointsText(points);
}

std::string pointsDateText(int dateId) {
    return "- " + SimpleDate::getDateFormatStr(dateId, SimpleDateType::YearMonthDayWeek);
}

Color pointsColor(std::int64_t points) {
    constexpr Color kNone{119, 125, 130}, kGain{2, 246, 25}, kLoss{231, 130, 130};
    // Tested before the sign, as kNoPoints would otherwise pass for a loss.
    if (points == 0 || points == kNoPoints) return kNone;
    return points > 0 ? kGain : kLoss;
}

}  // namespace pennant
