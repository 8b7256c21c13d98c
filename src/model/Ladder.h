#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Main.h"
#include "model/Reward.h"

// The answers of the ranked ladder. Grade codes are the server's; widget/LadderGradeInfo.h has their display names.
namespace pennant {

class JSONNode;

struct LadderGroup {
    explicit LadderGroup(const JSONNode& json);

    std::string ladderGroupCode;
    bool joinable = false;
};

struct LadderGrade {
    LadderGrade() = default;
    explicit LadderGrade(const JSONNode& json);

    std::string ladderGroupCode;
    std::string ladderGradeCode;
    /// How many ball slots the grade has.
    int maxBall = 0;
};

/// The grade with which the club starts the next season.
struct LeaderNextSeasonGrade {
    LeaderNextSeasonGrade() = default;
    explicit LeaderNextSeasonGrade(const JSONNode& json);

    std::string ladderGroupCode;
    std::string ladderGradeCode;
    int subGrade = 0;
};

/// A club's standing.
struct LadderTeam {
    LadderTeam() = default;
    explicit LadderTeam(const JSONNode& json);

    int teamId = 0;
    int point = 0;
    /// Within a grade, smaller is better.
    int subGrade = -1;
    std::string ladderGroupCode;
    std::string ladderGradeCode;
    std::string teamName;
    std::string teamCode;
    std::string country;
    int winCnt = 0;
    int loseCnt = 0;
    /// The current streaks.
    int contWinCnt = 0;
    int contLoseCnt = 0;
    int rank = 0;
    int atkWinCnt = 0;
    int atkLoseCnt = 0;
    int defWinCnt = 0;
    int defLoseCnt = 0;
    int seasonNo = 0;
};

/// A leaderboard: `listOf<LadderTeam>(answer["topTeams"])`.
using LeaderTeamList = std::vector<LadderTeam>;

/// The opponent of a match-up or of a logged match.
struct MatchTeamInfo {
    explicit MatchTeamInfo(const JSONNode& json);

    int teamId = 0;
    std::string teamName;
    std::string teamCode;
    std::string ladderGradeCode;
    std::string country;
    int subGrade = 0;
    int point = 0;
};

/// One of the current match-ups.
struct MainMatchTeamInfo {
    explicit MainMatchTeamInfo(const JSONNode& json);

    bool played = false;
    int myScore = 0;
    int otherScore = 0;
    int listOrder = 0;
    MatchTeamInfo matchTeam;
    /// "RANK1", "DEFAULT" or empty.
    std::string ladderDecoType;
};

using MainMatchTeamList = std::vector<MainMatchTeamInfo>;

/// The state of the user's ladder season. The mode decides which of the other fields are filled.
struct Ladder {
    Ladder() = default;
    explicit Ladder(const JSONNode& json);

    /// "JOIN", "PLAY", "REWARD" or "MAINTENANCE".
    std::string mode;
    LadderSeasonInfo seasonInfo;

    // JOIN
    std::vector<LadderGroup> groups;

    // PLAY and REWARD
    std::optional<LadderTeam> ladderTeam;
    std::optional<LadderGrade> grade;
    int ball = 0;

    // PLAY
    MainMatchTeamList matchTeams;
    /// The match log has something new.
    bool existNoti = false;

    // REWARD
    std::optional<Reward> reward;
    std::optional<LeaderNextSeasonGrade> nextSeasonGrade;
};

/// One match of the log.
struct TeamRecoredInfo {
    explicit TeamRecoredInfo(const JSONNode& json);

    int matchTeamId = 0;
    int myScore = 0;
    int otherScore = 0;
    int deltaPoint = 0;
    std::string dateStr;
    MatchTeamInfo matchTeam;
};

/// The match log: the matches that the club started, and those started against it.
struct LadderRecordInfo {
    LadderRecordInfo() = default;
    explicit LadderRecordInfo(const JSONNode& json);

    std::optional<LadderTeam> ladderTeam;
    std::vector<TeamRecoredInfo> atkGames;
    std::vector<TeamRecoredInfo> defGames;
};

struct LeaderBoardsInfo {
    LeaderBoardsInfo() = default;
    explicit LeaderBoardsInfo(const JSONNode& json);

    LadderSeasonInfo seasonInfo;
    /// The user's own club.
    std::optional<LadderTeam> ladderTeam;
};

/// A row of the reward table; the server writes its texts.
struct LadderRewardInfo {
    explicit LadderRewardInfo(const JSONNode& json);

    std::string ladderGradeCode;
    std::string rank;
    std::string reward;
};

struct LadderRewardList {
    explicit LadderRewardList(const JSONNode& json);

    /// Runs of neighbouring rows with the same grade; none is empty.
    std::vector<std::vector<LadderRewardInfo>> tiers;
};

}  // namespace pennant
