/*
 * Steps through the days of the season's calendar, writes days in the current language and formats
 * the time that is left. A day travels as a plain integer date id, which is split by division and
 * turned into a real calendar date only where a weekday or a month name is needed. The longer date
 * strings are built from the shorter ones, with the word order chosen at each join. No state is
 * kept here; names and units come from the Live text pack, so they are empty until it is loaded.
 */
#include "services/SimpleDate.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Clock.h"
#include "services/LanguageController.h"
#include "services/Texts.h"

namespace pennant {

namespace {

using namespace std::chrono;

// These three are categories of the Live pack, and the index within each counts from 0: Sunday is
// 0 among the weekdays, January is 0 among the months.
constexpr int kWeekdayNames = 22;
constexpr int kMonthNames = 23;
constexpr int kShortMonthNames = 24;
constexpr TextId kDaySuffix = liveText(22, 7);
constexpr TextId kYearSuffix = liveText(25, 0);
constexpr TextId kTimeLeft = liveText(31, 0);
constexpr TextId kDaysUnit = liveText(31, 1);
constexpr TextId kHoursUnit = liveText(31, 2);
constexpr TextId kMinutesUnit = liveText(31, 3);

// The month must be 1 to 12; both callers see to that before they ask.
int lastDayOf(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / last).day()));
}

// Goes through the real date, so the index stays within 0 to 11 even for an odd id: 20231301
// becomes January 2024 and gives 0.
int monthIndexOf(int dateId) {
    return static_cast<int>(static_cast<unsigned>(SimpleDate::getTimeStructByDateId(dateId).month())) - 1;
}

/// Two pieces in the order of the Asian languages; English has them the other way round.
std::string inLanguageOrder(const std::string& first, const std::string& second) {
    return LanguageController::usesAsianOrder() ? first + " " + second : second + " " + first;
}

}  // namespace

namespace SimpleDate {

// Within a month the id just drops by one. From the first day it jumps to the end of the month
// before: 20240401 gives 20240331, and 20240301 wraps to 20241231 in the same year.
int getPrevDateId(int dateId) {
    if (dateId <= 0) return 0;
    if (getDayByDateId(dateId) > 1) return dateId - 1;
    const int year = getYearByDateId(dateId);
    const int month = getMonthByDateId(dateId);
    const int before = month > kFirstMonth && month <= kLastMonth ? month - 1 : kLastMonth;
    return getFormatDateId(year, before, lastDayOf(year, before));
}

int getNextDateId(int dateId) {
    if (dateId <= 0) return 0;
    const int year = getYearByDateId(dateId);
    // The clamp keeps the month valid for `lastDayOf` when the id holds 0 or more than 12.
    const int month = std::clamp(getMonthByDateId(dateId), 1, kLastMonth);
    // The season's calendar has no days before March: any day of January or February leads to the next month.
    const int length = month < kFirstMonth ? 0 : lastDayOf(year, month);
    if (getDayByDateId(dateId) < length) return dateId + 1;
    // The year stays the same when December ends: 20241231 gives 20240301.
    return getFormatDateId(year, month < kLastMonth ? month + 1 : kFirstMonth, 1);
}

// Counts months on from January and then days on from the first, which is what makes the overflow
// carry: 20240230 is 29 days after 1 February 2024 and gives 1 March.
year_month_day getTimeStructByDateId(int dateId) {
    const year_month month = year(getYearByDateId(dateId)) / January + months(getMonthByDateId(dateId) - 1);
    return sys_days(month / 1) + days(getDayByDateId(dateId) - 1);
}

int getWeekDayByDateId(int dateId) {
    return static_cast<int>(weekday(getTimeStructByDateId(dateId)).c_encoding());
}

// The UTC offset is added before rounding down to days, so the date changes at local midnight:
// 23:30 UTC with an offset of two hours is already the next day.
int getCurrentDatdId() {
    const year_month_day today(floor<days>(localTimeAt(Clock::nowMs())));
    return getFormatDateId(static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
                           static_cast<int>(static_cast<unsigned>(today.day())));
}

std::string getYearStrByYear(int year) {
    return std::to_string(year) + text(kYearSuffix);
}

std::string getMonthStr(int dateId) {
    return text(liveText(kMonthNames, monthIndexOf(dateId)));
}

std::string getShortMonthStr(int dateId) {
    return text(liveText(kShortMonthNames, monthIndexOf(dateId)));
}

std::string getWeekDayStr(int dateId) {
    return text(liveText(kWeekdayNames, getWeekDayByDateId(dateId)));
}

std::string getDayStrByDay(int day) {
    return std::to_string(day) + text(kDaySuffix);
}

// Month comes before day in every language; only the year and the weekday change sides.
std::string getMonthDateByDateId(int dateId) {
    return getMonthStr(dateId) + " " + getDayStrByDay(getDayByDateId(dateId));
}

std::string getShortMonthDateByDateId(int dateId) {
    return getShortMonthStr(dateId) + " " + getDayStrByDay(getDayByDateId(dateId));
}

std::string getYearMonthDayByDateId(int dateId) {
    return inLanguageOrder(getYearStrByYear(getYearByDateId(dateId)), getMonthDateByDateId(dateId));
}

std::string getMonthDayWeekByDateId(int dateId) {
    return inLanguageOrder(getMonthDateByDateId(dateId), getWeekDayStr(dateId));
}

std::string getYearMonthDayWeekByDateId(int dateId) {
    // The order is applied at both joins, so English reverses the whole: year, month and day,
    // weekday becomes weekday, month and day, year.
    return inLanguageOrder(getYearStrByYear(getYearByDateId(dateId)), getMonthDayWeekByDateId(dateId));
}

std::string getDateFormatStr(int dateId, SimpleDateType type) {
    switch (type) {
        using enum SimpleDateType;
        case Year: return getYearStrByYear(getYearByDateId(dateId));
        case YearMonthDay: return getYearMonthDayByDateId(dateId);
        case YearMonthDayWeek: return getYearMonthDayWeekByDateId(dateId);
        case Month: return getMonthStr(dateId);
        case MonthDay: return getMonthDateByDateId(dateId);
        case MonthDayWeek: return getMonthDayWeekByDateId(dateId);
        case ShortMonth: return getShortMonthStr(dateId);
        case ShortMonthDay: return getShortMonthDateByDateId(dateId);
        case Day: return getDayStrByDay(getDayByDateId(dateId));
        case Week: return getWeekDayStr(dateId);
    }
    // Reached only by a value outside the enumeration, such as one cast from a bad number.
    return {};
}

}  // namespace SimpleDate

namespace SimpleTime {

std::string getRemainTimeStr(std::int64_t ms) {
    const milliseconds left(std::max<std::int64_t>(ms, 0));
    // Hours are not cut at 24, and parts of a second are dropped: 90,061,999 ms gives "25 : 01 :
    // 01".
    return fmt::format("{:02} : {:02} : {:02}", left / hours(1), left / minutes(1) % 60, left / seconds(1) % 60);
}

std::string getRemainLongTimeStr(std::int64_t ms) {
    if (ms <= 0) return {};
    // Raises anything under a minute to one minute, so that a running time does not read as 0
    // minutes.
    const milliseconds left = std::max<milliseconds>(milliseconds(ms), minutes(1));
    std::string amount;
    if (left >= days(1)) amount += fmt::format("{}{} ", left / days(1), text(kDaysUnit));
    // Tests the whole time, not the remainder, so exactly one day still shows its 0 hours.
    if (left >= hours(1)) amount += fmt::format("{}{} ", left / hours(1) % 24, text(kHoursUnit));
    amount += fmt::format("{}{}", left / minutes(1) % 60, text(kMinutesUnit));
    return inLanguageOrder(text(kTimeLeft), amount);
}

}  // namespace SimpleTime

local_seconds localTimeAt(std::int64_t ms) {
    // The offset is asked for the given moment, not for now, since it can differ between the two.
    return local_seconds(floor<seconds>(milliseconds(ms)) + seconds(Clock::utcOffsetSeconds(ms)));
}

}  // namespace pennant
