/*
 * Reads the league's state, its standings and its grades. A standings row also works out its
 * winning percentage from its own wins and losses, and the list keeps the rows in order beside an
 * index of ranks by team id.
 */
#include "model/League.h"

#include "base/Json.h"
#include "model/Figures.h"

namespace pennant {

League::League(const JSONNode& json)
    : leagueCode(json["leagueCode"].asText()),
      status(json["status"].asText()),
      nextDayNo(json["nextDayNo"].asInt()),
      nextRoundNo(json["nextRoundNo"].asInt()),
      leagueMode(json["leagueMode"].asText()),
      psMode(json["psMode"].asText()) {}

LeagueTeam::LeagueTeam(const JSONNode& json)
    : ownTeamId(json["ownTeamId"].asInt()),
      teamId(json["teamId"].asInt()),
      teamName(json["teamName"].asText()),
      overall(json["overall"].asInt()),
      teamCode(json["teamCode"].asText()),
      divisionCode(json["divisionCode"].asText()),
      winCnt(json["winCnt"].asInt()),
      loseCnt(json["loseCnt"].asInt()),
      finalRank(json["finalRank"].asInt()),
      rank(json["rank"].asInt()),
      psSlotNo(json["psSlotNo"].asInt()),
      wsSlotNo(json["wsSlotNo"].asInt()),
      psRank(json["psRank"].asInt()),
      wsRank(json["wsRank"].asInt()),
      gb(json["gb"].asFloat()),
      wildCardRank(json["wildCardRank"].asInt()),
      wildCardGb(json["wildCardGb"].asFloat()) {
    // Asking for at least one win also avoids dividing zero by zero before the first game.
    // Rounding ahead of formatting settles ties upwards: 1 win and 15 losses make 0.0625, which
    // becomes 0.063 and then ".063", where formatting alone would give ".062".
    const float won = winCnt >= 1 ? static_cast<float>(winCnt) / static_cast<float>(winCnt + loseCnt) : 0;
    winningPercentage = averageText(QorUtils::getRound(won, 3));
}

LeagueTeamList::LeagueTeamList(const JSONNode& json) : teams(listOf<LeagueTeam>(json)) {
    // The index holds copies, so a later change to a row's rank does not reach it. If a team id
    // occurs twice, the last row's rank stays.
    for (const LeagueTeam& team : teams) rankByTeamId[team.teamId] = team.rank;
}

GradeInfo::GradeInfo(const JSONNode& json)
    : leagueGrade(json["leagueGrade"].asInt()),
      gradeName(json["gradeName"].asText()),
      maxRoundNo(json["maxRoundNo"].asInt()) {}

}  // namespace pennant
