#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/MyTeam.h"
#include "model/Player.h"

namespace pennant {

/// Another user's club, as its lobby shows it.
struct SimpleTeam {
    explicit SimpleTeam(const JSONNode& json);

    std::string teamName;
    std::string teamCode;
    std::string country;
    int overall = 0;
    int highOverall = 0;
    int lv = 0;
};

struct LeagueSimpleInfo {
    explicit LeagueSimpleInfo(const JSONNode& json);

    std::string leagueCode;
    std::string divisionCode;
    int leagueGrade = 0;
    int divisionRank = 0;
};

struct TeamInfoLadderInfo {
    explicit TeamInfoLadderInfo(const JSONNode& json);

    std::string ladderGroupCode;
    std::string ladderGradeCode;
    int subGrade = 0;
    int point = 0;
    int rank = 0;
};

/// A club's lifetime record.
struct TeamRecord {
    explicit TeamRecord(const JSONNode& json);

    int leagueWinCnt = 0;
    int leagueLoseCnt = 0;
    int ladderWinCnt = 0;
    int ladderLoseCnt = 0;
    /// Division titles, and final series won.
    int prChampCnt = 0;
    int wsChampCnt = 0;
};

/// A club's profile.
struct TeamInfo {
    explicit TeamInfo(const JSONNode& answer);

    MyTeam team;
    std::optional<LeagueSimpleInfo> league;
    std::optional<TeamInfoLadderInfo> ladder;
    TeamRecord record;
    std::string crtDate;
    std::string lastLoginDate;
    std::string teamGreeting;
};

struct Trophy {
    Trophy() = default;
    explicit Trophy(const JSONNode& json);

    bool isWon() const { return winCnt >= 1; }
    /// False for a trophy that can be won only once.
    bool isCounted() const { return trophyType != "ONE"; }

    int winCnt = 0;
    std::string trophyCode;
    std::string trophyType;
    std::string imgPath;
    std::string date = "-";
};

/// A club's trophies by level: 10 for the array's first, the club's founding, then 20, 30 and so on.
struct TrophyList {
    explicit TrophyList(const JSONNode& json);

    /// A level that the answer left out has not been won.
    Trophy ofLevel(int level) const;

    std::map<int, Trophy> byLevel;
};

/// A player whom a club has registered as its own star.
struct FranchisePlayer : SimplePlayer {
    explicit FranchisePlayer(const JSONNode& json);

    int regCnt = 1;
    std::string scoutDateStr;
    std::string fchiseDateStr;
};

}  // namespace pennant
