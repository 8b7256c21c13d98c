/*
 * Turns the server's club answers into plain value types, each built by its constructor from one
 * JSON object. TeamInfo nests several of the others and keeps the two standings optional, so that
 * a scene can tell a club without a standing from one whose numbers are zero. Trophies get their
 * level from their place in the array.
 */
#include "screens/club/team/TeamModels.h"

#include "base/Json.h"
#include "model/ImagePath.h"
#include "model/Reading.h"

namespace pennant {
namespace {

// The default for a ladder standing whose answer gives no subGrade.
constexpr int kLowestSubGrade = 5;
constexpr int kLevelStep = 10;

}  // namespace

SimpleTeam::SimpleTeam(const JSONNode& json)
    : teamName(json["teamName"].asText()),
      teamCode(json["teamCode"].asText()),
      country(json["country"].asText()),
      overall(json["overall"].asInt()),
      highOverall(json["highOverall"].asInt()),
      lv(json["lv"].asInt()) {}

LeagueSimpleInfo::LeagueSimpleInfo(const JSONNode& json)
    : leagueCode(json["leagueCode"].asText()),
      divisionCode(json["divisionCode"].asText()),
      leagueGrade(json["leagueGrade"].asInt()),
      divisionRank(json["divisionRank"].asInt()) {}

TeamInfoLadderInfo::TeamInfoLadderInfo(const JSONNode& json)
    : ladderGroupCode(json["ladderGroupCode"].asText()),
      ladderGradeCode(json["ladderGradeCode"].asText()),
      subGrade(json["subGrade"].asInt(kLowestSubGrade)),
      point(json["point"].asInt()),
      rank(json["rank"].asInt()) {}

TeamRecord::TeamRecord(const JSONNode& json)
    : leagueWinCnt(json["leagueWinCnt"].asInt()),
      leagueLoseCnt(json["leagueLoseCnt"].asInt()),
      ladderWinCnt(json["ladderWinCnt"].asInt()),
      ladderLoseCnt(json["ladderLoseCnt"].asInt()),
      prChampCnt(json["prChampCnt"].asInt()),
      wsChampCnt(json["wsChampCnt"].asInt()) {}

// league and ladder may be unset, so test them before reading, as TeamInfoScene does.
TeamInfo::TeamInfo(const JSONNode& answer)
    : team(answer["team"]),
      league(optionalIfFilled<LeagueSimpleInfo>(answer["leagueSimpleInfo"])),
      ladder(optionalIfFilled<TeamInfoLadderInfo>(answer["ladderTeam"])),
      record(answer["teamRecord"]),
      crtDate(answer["crtDate"].asText()),
      lastLoginDate(answer["lastLoginDate"].asText()),
      teamGreeting(answer["teamGreeting"].asText()) {}

Trophy::Trophy(const JSONNode& json)
    : winCnt(json["winCnt"].asInt()),
      trophyCode(json["trophyCode"].asText()),
      trophyType(json["trophyType"].asText()),
      imgPath(getFullImgPath(json["imgPath"].asText())) {
    // The founding trophy counts as won whatever winCnt the answer gave. This must come before the
    // isWon test below, or its date could stay "-".
    if (trophyCode == "TEAM_CREATE") winCnt = 1;
    if (isWon()) date = json["updDateStr"].asText();
}

TrophyList::TrophyList(const JSONNode& json) {
    // The level is raised before each insertion, and position alone decides it: a third element
    // gets 30 whatever its trophyCode.
    for (int level = 0; const JSONNode& trophy : json) byLevel.emplace(level += kLevelStep, Trophy(trophy));
}

Trophy TrophyList::ofLevel(int level) const {
    const auto found = byLevel.find(level);
    // The default trophy has a count of 0, the date "-" and no image path.
    return found == byLevel.end() ? Trophy() : found->second;
}

// A regCnt that is missing or not a number becomes 1, while a numeric 0 is kept.
FranchisePlayer::FranchisePlayer(const JSONNode& json)
    : SimplePlayer(json),
      regCnt(json["regCnt"].isNumber() ? json["regCnt"].asInt() : 1),
      scoutDateStr(json["scoutDateStr"].asText()),
      fchiseDateStr(json["fchiseDateStr"].asText()) {}

}  // namespace pennant
