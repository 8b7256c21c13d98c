/*
 * Reads a season's games from JSON and keeps them by day number, so that a day can be looked up
 * directly.
 */
#include "screens/club/schedule/Schedule.h"

#include "base/Json.h"

namespace pennant {

Schedule::Schedule(const JSONNode& json)
    : ownTeamId(json["ownTeamId"].asInt()),
      dayNo(json["dayNo"].asInt()),
      homeTeamId(json["homeTeamId"].asInt()),
      awayTeamId(json["awayTeamId"].asInt()),
      matchType(json["matchType"].asText()),
      homeScore(json["homeScore"].asInt()),
      awayScore(json["awayScore"].asInt()),
      status(json["status"].asText()) {}

ScheduleList::ScheduleList(const JSONNode& json) {
    // When two games share a day, the later one in the list replaces the earlier.
    for (const Schedule& game : listOf<Schedule>(json)) byDay.insert_or_assign(game.dayNo, game);
}

}  // namespace pennant
