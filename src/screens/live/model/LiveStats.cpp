/*
 * Builds the statistics records from JSON, each constructor copying the fields of one object.
 * LiveStats puts them together for a single player from the nested "playerStat" object, while the
 * smaller records can also be read on their own from lists. No value is checked for its range
 * here.
 */
#include "screens/live/model/LiveStats.h"

#include "model/Reading.h"

namespace pennant {

GameStats::GameStats(const JSONNode& json)
    : dateId(json["dateId"].asInt()),
      kdxPlayerId(json["kdxPlayerId"].asInt64()),
      lp(json["lp"].asInt()),
      gameNo(json["gameNo"].asInt()),
      gameStartDate(json["gameStartDate"].asInt64()) {}

SeasonStats::SeasonStats(const JSONNode& json)
    : personId(json["personId"].asInt()),
      year(json["year"].asInt()),
      batAb(json["batAb"].asInt()),
      batHit(json["batHit"].asInt()),
      batHr(json["batHr"].asInt()),
      batRbi(json["batRbi"].asInt()),
      batSb(json["batSb"].asInt()),
      batOps(json["batOps"].asFloat()),
      pitInning(json["pitInning"].asFloat()),
      pitW(json["pitW"].asInt()),
      pitL(json["pitL"].asInt()),
      pitS(json["pitS"].asInt()),
      pitK(json["pitK"].asInt()),
      pitEra(json["pitEra"].asFloat()) {}

LastLp::LastLp(const JSONNode& json)
    : kdxPlayerId(json["kdxPlayerId"].asInt64()), lp(json["lp"].asInt()), dateId(json["dateId"].asInt()) {}

LiveRank::LiveRank(const JSONNode& json)
    : kdxPlayerId(json["kdxPlayerId"].asInt64()), point(json["point"].asInt()), rank(json["rank"].asInt()) {}

LiveStats::LiveStats(const JSONNode& answer) {
    const JSONNode json = answer["playerStat"];
    // Kept beside the records because a season line carries only a personId; mergeStats files the
    // other statistics under this id.
    kdxPlayerId = json["kdxPlayerId"].asInt64();
    gameStats = listOf<GameStats>(json["gameStats"]);
    // These three are optional, so that a missing record can be told from one full of zeros.
    seasonStat = optionalIfFilled<SeasonStats>(json["seasonStat"]);
    seasonRank = optionalIfFilled<LiveRank>(json["seasonRank"]);
    lastLp = optionalIfFilled<LastLp>(json["lastLp"]);
}

}  // namespace pennant
