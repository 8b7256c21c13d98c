#include "screens/live/model/LivePoints.h"

#include "services/SimpleDate.h"

namespace pennant {

std::string pointsText(std::int64_t points) {
    return points == kNoPoints ? "-" : std::to_string(points);
}

std::string signedPointsText(std::int64_t points) {
    return (points > 0 ? "+" : "") + pointsText(points);
}

std::string pointsDateText(int dateId) {
    return "- " + SimpleDate::getDateFormatStr(dateId, SimpleDateType::YearMonthDayWeek);
}

Color pointsColor(std::int64_t points) {
    if (points == 0 || points == kNoPoints) return {119, 125, 130};
    return points > 0 ? Color{2, 246, 25} : Color{231, 130, 130};
}

}  // namespace pennant
