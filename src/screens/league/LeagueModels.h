#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/GamePlayer.h"
#include "model/PlayerRecords.h"
#include "model/TeamPlayer.h"

namespace pennant {

/// The league grades that rules name; they go from 20 to 80 in tens.
enum LeagueGrade : int {
    kGradeRookie = 20,
    /// The lowest with a post-season.
    kGradeHighA = 40,
    kGradeAAA = 60,
    kGradeMajor = 70,
};

struct GameWinLose {
    GameWinLose() = default;
    explicit GameWinLose(const JSONNode& json);

    int winCnt = 0;
    int loseCnt = 0;
};

/// "23 – 17".
std::string recordText(int wins, int losses);

/// One side of the next match.
struct AwayHomeInfo {
    /// `side` is "home" or "away", as the keys of "mainInfo" begin.
    AwayHomeInfo(const JSONNode& mainInfo, const std::string& side);

    GameTeam team;
    /// Null when the answer names none.
    std::shared_ptr<TeamPlayer> pitcher;
    /// His season so far.
    std::optional<PlayerRecords> pitcherStat;
    GameWinLose record;
};

/// The next match, from "mainInfo".
struct GameInfo {
    explicit GameInfo(const JSONNode& json) : home(json, "home"), away(json, "away") {}

    bool isAtHome(int teamId) const { return home.team.teamId == teamId; }
    const AwayHomeInfo& sideOf(int teamId) const { return isAtHome(teamId) ? home : away; }

    AwayHomeInfo home;
    AwayHomeInfo away;
};

/// What the league does next; there is no match on a rest day.
struct LeagueMainInfo {
    LeagueMainInfo() = default;
    explicit LeagueMainInfo(const JSONNode& json);

    bool restDay = false;
    std::optional<GameInfo> game;
};

/// One kind of reward, and the most of it that a season can pay.
struct MaxRewards {
    explicit MaxRewards(const JSONNode& json);

    /// A keyword.
    std::string rewardCode;
    int ap = 0;
    int maxAp = 0;
};

/// One league grade: "leagueGradeInfo", or an element of "leagueGrades".
struct LeagueGrades {
    LeagueGrades() = default;
    explicit LeagueGrades(const JSONNode& json);

    /// The title goes to the division's winner.
    bool endsWithRegularSeason() const { return tutorialYN == "N" && postSeasonYN == "N"; }

    int leagueGrade = 0;
    std::string gradeName;
    bool isNew = false;
    bool playable = false;
    bool clear = false;
    int maxRoundNo = 0;
    std::string tutorialYN;
    std::string postSeasonYN;
    std::string worldSeriesYN;
    std::vector<MaxRewards> maxRewards;
    /// The sum of their `maxAp`.
    std::int64_t total = 0;
};

struct LeagueGradeList {
    LeagueGradeList() = default;
    explicit LeagueGradeList(const JSONNode& json);

    std::map<int, LeagueGrades> byGrade;
};

/// The regular season of the user's club in figures; the two rates come formatted.
struct TeamStat {
    explicit TeamStat(const JSONNode& json);

    int winCnt = 0;
    int loseCnt = 0;
    int rank = 0;
    std::string batAvg;
    int batAvgRank = 0;
    std::string pitEra;
    int pitEraRank = 0;
    int batHr = 0;
    int batHrRank = 0;
    int pitK = 0;
    int pitKRank = 0;
};

}  // namespace pennant
