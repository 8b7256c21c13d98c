#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace pennant {

enum class SimpleDateType {
    Year = 0,
    YearMonthDay = 1,
    YearMonthDayWeek = 2,
    Month = 3,
    MonthDay = 4,
    MonthDayWeek = 5,
    ShortMonth = 6,
    ShortMonthDay = 7,
    Day = 8,
    Week = 9,
};

/// Days as the server names them, by the date id yyyymmdd, and as the current language writes them.
namespace SimpleDate {

/// The season's calendar runs from March to December.
constexpr int kFirstMonth = 3;
constexpr int kLastMonth = 12;

constexpr int getFormatDateId(int year, int month, int day) {
    return year * 10'000 + month * 100 + day;
}
constexpr int getYearByDateId(int dateId) {
    return dateId / 10'000;
}
constexpr int getMonthByDateId(int dateId) {
    return dateId / 100 % 100;
}
constexpr int getDayByDateId(int dateId) {
    return dateId % 100;
}

/// The neighbours on the season's calendar, which wraps within its year. 0 gives 0.
int getPrevDateId(int dateId);
int getNextDateId(int dateId);

/// The real day; a month or day beyond its range carries over.
std::chrono::year_month_day getTimeStructByDateId(int dateId);
/// 0 is Sunday.
int getWeekDayByDateId(int dateId);
/// Today by the device's clock.
int getCurrentDatdId();

std::string getYearStrByYear(int year);
std::string getMonthStr(int dateId);
std::string getShortMonthStr(int dateId);
std::string getWeekDayStr(int dateId);
std::string getDayStrByDay(int day);
std::string getMonthDateByDateId(int dateId);
std::string getShortMonthDateByDateId(int dateId);
std::string getYearMonthDayByDateId(int dateId);
std::string getMonthDayWeekByDateId(int dateId);
std::string getYearMonthDayWeekByDateId(int dateId);
std::string getDateFormatStr(int dateId, SimpleDateType type);

}  // namespace SimpleDate

/// Times that are still to run.
namespace SimpleTime {

/// "01 : 02 : 03"; a time that is over reads as zero.
std::string getRemainTimeStr(std::int64_t ms);
/// "1d 2h 3m left", at least one minute; empty when the time is over.
std::string getRemainLongTimeStr(std::int64_t ms);

}  // namespace SimpleTime

/// A moment as the device's wall clock shows it.
std::chrono::local_seconds localTimeAt(std::int64_t ms);

}  // namespace pennant
