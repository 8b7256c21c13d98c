/*
 * Reads the ladder's answers into plain structs: the season state, standings, match log,
 * leaderboard header and reward table. Ladder is the central one: its mode picks the sub-object
 * that holds the details, and the fields of other modes keep their defaults. The smaller structs
 * are building blocks shared by these answers; LadderTeam, for one, serves the season state, the
 * log and the leaderboards, and so accepts two layouts.
 */
#include "model/Ladder.h"

#include "model/Reading.h"

namespace pennant {

LadderGroup::LadderGroup(const JSONNode& json)
    : ladderGroupCode(json["ladderGroupCode"].asString()), joinable(json["joinable"].asBool()) {}

LadderGrade::LadderGrade(const JSONNode& json)
    : ladderGroupCode(json["ladderGroupCode"].asString()),
      ladderGradeCode(json["ladderGradeCode"].asString()),
      maxBall(json["maxBall"].asInt()) {}

LeaderNextSeasonGrade::LeaderNextSeasonGrade(const JSONNode& json)
    : ladderGroupCode(json["ladderGroupCode"].asString()),
      ladderGradeCode(json["ladderGradeCode"].asString()),
      subGrade(json["subGrade"].asInt()) {}

LadderTeam::LadderTeam(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      point(json["point"].asInt()),
      subGrade(json["subGrade"].asInt(-1)),
      ladderGroupCode(json["ladderGroupCode"].asString()),
      ladderGradeCode(json["ladderGradeCode"].asString()),
      winCnt(json["winCnt"].asInt()),
      loseCnt(json["loseCnt"].asInt()),
      contWinCnt(json["contWinCnt"].asInt()),
      contLoseCnt(json["contLoseCnt"].asInt()),
      rank(json["rank"].asInt()),
      atkWinCnt(json["atkWinCnt"].asInt()),
      atkLoseCnt(json["atkLoseCnt"].asInt()),
      defWinCnt(json["defWinCnt"].asInt()),
      defLoseCnt(json["defLoseCnt"].asInt()),
      seasonNo(json["seasonNo"].asInt()) {
    // The club's name, code and country sit either in a "team" object or beside the standing
    // itself. An absent country becomes "KR" in the flat layout but stays empty in the nested one,
    // so the two cases cannot share one default.
    const bool nested = json.has("team");
    const JSONNode club = nested ? json["team"] : json;
    teamName = club["teamName"].asString();
    teamCode = club["teamCode"].asString();
    country = club["country"].asString(nested ? "" : "KR");
}

MatchTeamInfo::MatchTeamInfo(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      teamName(json["teamName"].asString()),
      teamCode(json["teamCode"].asString()),
      ladderGradeCode(json["ladderGradeCode"].asString()),
      country(json["country"].asString()),
      subGrade(json["subGrade"].asInt()),
      point(json["point"].asInt()) {}

// Only the exact text "Y" counts as played; an absent or different value means that the match-up
// is still open.
MainMatchTeamInfo::MainMatchTeamInfo(const JSONNode& json)
    : played(json["playYN"].asString() == "Y"),
      myScore(json["score"]["myScore"].asInt()),
      otherScore(json["score"]["otherScore"].asInt()),
      listOrder(json["listOrder"].asInt()),
      matchTeam(json["matchTeam"]),
      ladderDecoType(nullableText(json["ladderDecoType"])) {}

Ladder::Ladder(const JSONNode& json) : mode(json["mode"].asString()), seasonInfo(json["seasonInfo"]) {
    // This node stays blank unless the mode is PLAY or REWARD. The three reads after the branches
    // can then serve both modes without repeating them, and in JOIN or any other mode they find
    // nothing to read.
    JSONNode info;
    if (mode == "JOIN") {
        groups = listOf<LadderGroup>(json["joinInfo"]["groups"]);
    } else if (mode == "PLAY") {
        info = json["playInfo"];
        matchTeams = listOf<MainMatchTeamInfo>(info["matchTeams"]);
        existNoti = info["existNoti"].asBool();
    } else if (mode == "REWARD") {
        info = json["rewardInfo"];
        reward = optionalOf<Reward>(info["reward"]);
        nextSeasonGrade = optionalOf<LeaderNextSeasonGrade>(info["nextSeasonGrade"]);
    }
    ladderTeam = optionalOf<LadderTeam>(info["ladderTeam"]);
    grade = optionalOf<LadderGrade>(info["grade"]);
    ball = info["ball"].asInt();
}

TeamRecoredInfo::TeamRecoredInfo(const JSONNode& json)
    : matchTeamId(json["matchTeamId"].asInt()),
      myScore(json["myScore"].asInt()),
      otherScore(json["otherScore"].asInt()),
      deltaPoint(json["deltaPoint"].asInt()),
      dateStr(json["dateStr"].asString()),
      matchTeam(json["matchTeam"]) {}

LadderRecordInfo::LadderRecordInfo(const JSONNode& json)
    : ladderTeam(optionalOf<LadderTeam>(json["ladderTeam"])),
      atkGames(listOf<TeamRecoredInfo>(json["atkGames"])),
      defGames(listOf<TeamRecoredInfo>(json["defGames"])) {}

LeaderBoardsInfo::LeaderBoardsInfo(const JSONNode& json)
    : seasonInfo(json["seasonInfo"]), ladderTeam(optionalOf<LadderTeam>(json["ladderTeam"])) {}

LadderRewardInfo::LadderRewardInfo(const JSONNode& json)
    : ladderGradeCode(json["ladderGradeCode"].asString()),
      rank(json["rank"].asText()),
      reward(json["reward"].asString()) {}

LadderRewardList::LadderRewardList(const JSONNode& json) {
    // Without an array there are no tiers at all, rather than one empty tier.
    if (!json["rewardInfo"].isArray()) return;
    for (LadderRewardInfo& row : listOf<LadderRewardInfo>(json["rewardInfo"])) {
        // A new tier starts at the first row and wherever the grade differs from the row before.
        // Grades A, A, B, A give three tiers, of two, one and one rows: equal grades that are
        // apart are not merged. Calling back() twice is valid because every tier receives a row as
        // soon as it is added. The comparison must stay ahead of the move, which takes the row's
        // texts away.
        if (tiers.empty() || tiers.back().back().ladderGradeCode != row.ladderGradeCode) tiers.emplace_back();
        tiers.back().push_back(std::move(row));
    }
}

}  // namespace pennant
