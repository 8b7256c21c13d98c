#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace pennant {

class JSONNode;

/// The state of the user's current league.
struct League {
    League() = default;
    explicit League(const JSONNode& json);

    std::string leagueCode;
    std::string status;
    int nextDayNo = 0;
    int nextRoundNo = 0;
    std::string leagueMode;
    /// The mode of the post-season.
    std::string psMode;
};

/// One row of the standings. "ps" is the post-season, "ws" the championship series, "gb" games behind.
struct LeagueTeam {
    LeagueTeam() = default;
    explicit LeagueTeam(const JSONNode& json);

    /// The user's club, on every row.
    int ownTeamId = 0;
    int teamId = 0;
    std::string teamName;
    int overall = 0;
    std::string teamCode;
    std::string divisionCode;
    int winCnt = 0;
    int loseCnt = 0;
    int finalRank = 0;
    int rank = 0;
    int psSlotNo = 0;
    int wsSlotNo = 0;
    int psRank = 0;
    int wsRank = 0;
    float gb = 0;
    int wildCardRank = 0;
    float wildCardGb = 0;
    /// Wins over games played, as standings write it: ".500", "1.000"; ".000" before the first win.
    std::string winningPercentage = ".000";
};

/// The standings in the order of the answer.
struct LeagueTeamList {
    LeagueTeamList() = default;
    explicit LeagueTeamList(const JSONNode& json);

    std::vector<LeagueTeam> teams;
    std::unordered_map<int, int> rankByTeamId;
};

/// One league grade.
struct GradeInfo {
    GradeInfo() = default;
    explicit GradeInfo(const JSONNode& json);

    int leagueGrade = 0;
    std::string gradeName;
    int maxRoundNo = 0;
};

}  // namespace pennant
