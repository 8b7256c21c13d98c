/*
 * Turns the server's JSON for the league into plain values that the scenes read. The constructors
 * nest: LeagueMainInfo builds a GameInfo, which builds an AwayHomeInfo for each side from the same
 * node. Parts that may be absent become null or an empty optional, so readers check them before
 * use.
 */
#include "screens/league/LeagueModels.h"

#include <fmt/format.h>

#include "model/Reading.h"

namespace pennant {

GameWinLose::GameWinLose(const JSONNode& json) : winCnt(json["winCnt"].asInt()), loseCnt(json["loseCnt"].asInt()) {}

std::string recordText(int wins, int losses) {
    return fmt::format("{} – {}", wins, losses);
}

// The side is the front of each key: "home" reads homeTeam, homePitcher, homePitcherStat and
// homeWinCount.
AwayHomeInfo::AwayHomeInfo(const JSONNode& mainInfo, const std::string& side)
    : team(mainInfo[side + "Team"]),
      pitcher(sharedIfFilled<TeamPlayer>(mainInfo[side + "Pitcher"])),
      pitcherStat(optionalIfFilled<PlayerRecords>(mainInfo[side + "PitcherStat"])),
      record(mainInfo[side + "WinCount"]) {}

LeagueMainInfo::LeagueMainInfo(const JSONNode& json) : restDay(json["restDay"].asBool()) {
    // On a rest day the match is not read at all, so `game` stays empty even if the node holds
    // teams.
    if (!restDay) game = optionalIfFilled<GameInfo>(json);
}

MaxRewards::MaxRewards(const JSONNode& json)
    : rewardCode(json["rewardCode"].asText()), ap(json["ap"].asInt()), maxAp(json["maxAp"].asInt()) {}

LeagueGrades::LeagueGrades(const JSONNode& json)
    : leagueGrade(json["leagueGrade"].asInt()),
      gradeName(json["gradeName"].asText()),
      isNew(json["new"].asBool()),
      playable(json["playable"].asBool()),
      clear(json["clear"].asBool()),
      maxRoundNo(json["maxRoundNo"].asInt()),
      tutorialYN(json["tutorialYN"].asText()),
      postSeasonYN(json["postSeasonYN"].asText()),
      worldSeriesYN(json["worldSeriesYN"].asText()),
      maxRewards(listOf<MaxRewards>(json["maxRewards"])) {
    // Adds up the season's maximum and not `ap`: rewards with maxAp 300 and 200 give a total of
    // 500.
    for (const MaxRewards& reward : maxRewards) total += reward.maxAp;
}

LeagueGradeList::LeagueGradeList(const JSONNode& json) {
    // Keyed by grade, so the map runs from the lowest up whatever the order in the answer; of two
    // entries with the same grade, the later one stays.
    for (const LeagueGrades& grade : listOf<LeagueGrades>(json)) byGrade[grade.leagueGrade] = grade;
}

TeamStat::TeamStat(const JSONNode& json)
    : winCnt(json["winCnt"].asInt()),
      loseCnt(json["loseCnt"].asInt()),
      rank(json["rank"].asInt()),
      batAvg(json["batAvg"].asText()),
      batAvgRank(json["batAvgRank"].asInt()),
      pitEra(json["pitEra"].asText()),
      pitEraRank(json["pitEraRank"].asInt()),
      batHr(json["batHr"].asInt()),
      batHrRank(json["batHrRank"].asInt()),
      pitK(json["pitK"].asInt()),
      pitKRank(json["pitKRank"].asInt()) {}

}  // namespace pennant
