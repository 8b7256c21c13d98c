/*
 * Reads the standings answer and sorts its clubs by league, division and place.
 */
#include "screens/live/standings/LiveStanding.h"

#include "base/Json.h"

namespace pennant {

LiveStandingTeam::LiveStandingTeam(const JSONNode& json)
    : no(json["no"].asInt()),
      win(json["win"].asInt()),
      lose(json["lose"].asInt()),
      pct(json["pct"].asFloat()),
      gb(json["gb"].asFloat()),
      teamCode(json["teamCode"].asText()),
      lastTen(json["lastTen"].asText()),
      streak(json["streak"].asText()),
      divisionCode(json["divisionCode"].asText()),
      leagueCode(json["leagueCode"].asText()) {}

LiveStanding::LiveStanding(const JSONNode& json) {
    for (const LiveStandingTeam& club : listOf<LiveStandingTeam>(json["regularSeason"])) {
        // The comparison serves as index 0 or 1, and a new division is created on first use. If
        // two clubs share a place, the later one stays.
        leagues[club.leagueCode == "NL"][club.divisionCode].insert_or_assign(club.no, club);
    }
}

}  // namespace pennant
