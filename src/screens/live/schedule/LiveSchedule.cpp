/*
 * Reads the league's games from the server's JSON and files them by day, replacing the games of a
 * day that was fetched before.
 */
#include "screens/live/schedule/LiveSchedule.h"

#include "base/Json.h"

namespace pennant {

ScheduleTeam::ScheduleTeam(const JSONNode& json)
    : teamCode(json["teamCode"].asText()),
      name(json["name"].asString()),
      imgPath(json["imgPath"].asText()),
      kdxPlayerId(json["kdxPlayerId"].asInt64()),
      score(json["score"].asInt()),
      pitWin(json["pitWin"].asInt()),
      pitLose(json["pitLose"].asInt()) {}

ScheduleMatch::ScheduleMatch(const JSONNode& json)
    : home(optionalOf<ScheduleTeam>(json["home"])),
      away(optionalOf<ScheduleTeam>(json["away"])),
      status(json["status"].asString()),
      gameStarTime(json["gameStarTime"].asString()),
      topInningYN(json["topInningYN"].asString()),
      inning(json["inning"].asInt()) {
    // The time can arrive as the text "null"; emptying it leaves one form for an open time.
    if (gameStarTime == "null") gameStarTime.clear();
}

void LiveSchedule::setLiveSchedule(const JSONNode& answer) {
    const int dateId = answer["dateId"].asInt();
    // An answer without a usable date id leaves the stored days as they are.
    if (dateId > 0) days[dateId] = listOf<ScheduleMatch>(answer["schedules"]);
}

}  // namespace pennant
