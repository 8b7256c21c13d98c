/*
 * Lays a player's games out day by day as graph bars, giving a day without a game a kNoPoints bar.
 * recentRecords walks back from the last date until it has enough bars; seasonRecords walks
 * forward from the season's first day. Both search all games for each date, so the games needn't
 * be sorted by date.
 */
#include "screens/live/model/PointRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "services/QorUtils.h"
#include "services/SimpleDate.h"

namespace pennant {

std::string MyRecordInfo::dayLabel() const {
    if (dateId <= 0) return "-";
    const int day = SimpleDate::getDayByDateId(dateId);
    return day == 1 ? fmt::format("{}/{}", SimpleDate::getMonthByDateId(dateId), day) : QorUtils::MakeNumUnit(day);
}

std::vector<MyRecordInfo> recentRecords(const std::vector<GameStats>& games, int lastDateId, int count) {
    std::vector<MyRecordInfo> records;
    for (int date = lastDateId; std::ssize(records) < count; date = SimpleDate::getPrevDateId(date)) {
        std::vector<MyRecordInfo> day{{date}};
        for (const GameStats& game : games) {
            if (game.dateId != date) continue;
            // The game number picks the bar, kept within 1 to count: if only game 2 is known, the
            // day gets two bars and the first stays empty.
            const int number = std::clamp(game.gameNo, 1, count);
            if (std::ssize(day) < number) day.resize(number, {date});
            day[number - 1].value = game.lp;
        }
        records.insert(records.begin(), day.begin(), day.end());
    }
    // Whole days go in, so a doubleheader can overshoot: with a count of 5, four bars and a day of
    // two make 6, and the oldest is dropped.
    records.erase(records.begin(), records.end() - std::max(count, 0));
    return records;
}

std::vector<MyRecordInfo> seasonRecords(const Spec& report, int lastDateId) {
    const int month = SimpleDate::getMonthByDateId(lastDateId);
    if (month < SimpleDate::kFirstMonth || month > SimpleDate::kLastMonth) return {};
    std::vector<MyRecordInfo> records;
    // The calendar wraps from December to March, which ends the walk too.
    int date = SimpleDate::getFormatDateId(SimpleDate::getYearByDateId(lastDateId), SimpleDate::kFirstMonth, 1);
    for (int previous = 0; previous < date && date <= lastDateId;
         previous = std::exchange(date, SimpleDate::getNextDateId(date))) {
        const std::size_t before = records.size();
        for (const DetailStats& game : report.gameStats) {
            if (game.dateId == date) records.push_back({date, game.lp, game.gameNo});
        }
        if (records.size() == before) records.push_back({date});
    }
    return records;
}

}  // namespace pennant
