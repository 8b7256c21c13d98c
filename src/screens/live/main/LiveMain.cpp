/*
 * Reads the answer for the Live main screen and works out the days that the screen shows. The
 * entries of teamPoints stay in the order of the answer, which current() relies on when it takes
 * the last one, while recentDays() looks them up by date.
 */
#include "screens/live/main/LiveMain.h"

#include <algorithm>

#include "base/Json.h"
#include "screens/live/model/LivePoints.h"
#include "services/SimpleDate.h"

namespace pennant {
namespace {

constexpr int kRecentDays = 10;

constexpr std::pair<LivePlayerCartegory, const char*> kCategoryKeys[] = {{LivePlayerCartegory::Batters, "bat"},
                                                                         {LivePlayerCartegory::Pitchers, "pit"}};

}  // namespace

LiveMain::LiveMain(const JSONNode& json)
    : liveDateId(json["liveDateId"].asInt()),
      liveRecentDateId(json["liveRecentDateId"].asInt()),
      topPlayers(listOf<RankPlayer>(json["topPlayers"])) {
    for (const JSONNode& day : json["teamRanks"]) {
        teamPoints.push_back({day["dateId"].asInt(), day["point"].asInt(), day["rank"].asInt()});
    }
    for (const auto& [category, key] : kCategoryKeys) {
        const JSONNode players = json["playerRanks"][key];
        if (!players.empty()) bestRecords[category] = listOf<RankPlayer>(players);
    }
}

TeamPoint LiveMain::current() const {
    if (teamPoints.empty()) return {liveDateId, kNoPoints, kNoRank};
    return {liveDateId, teamPoints.back().point, teamPoints.back().rank};
}

// Walks back day by day from liveRecentDateId and puts each hit at the front, which leaves the
// oldest first. Days without an entry or without points leave no gap: if only the newest day and
// the one two days earlier have points, the result holds just those two.
std::vector<TeamPoint> LiveMain::recentDays() const {
    std::vector<TeamPoint> days;
    int dateId = liveRecentDateId;
    for (int back = 0; back < kRecentDays; ++back, dateId = SimpleDate::getPrevDateId(dateId)) {
        const auto day = std::ranges::find(teamPoints, dateId, &TeamPoint::dateId);
        // The end check comes first because the entry may be read only if the date was found.
        if (day != teamPoints.end() && day->point != kNoPoints) days.insert(days.begin(), *day);
    }
    return days;
}

}  // namespace pennant
