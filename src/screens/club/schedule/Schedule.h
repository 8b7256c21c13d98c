#pragma once

#include <map>
#include <string>

namespace pennant {

class JSONNode;

/// One day of the club's season.
struct Schedule {
    explicit Schedule(const JSONNode& json);

    bool isAtHome() const { return ownTeamId == homeTeamId; }
    int opponentId() const { return isAtHome() ? awayTeamId : homeTeamId; }
    /// False for a tie.
    bool isWon() const { return isAtHome() ? homeScore > awayScore : awayScore > homeScore; }
    bool isInterleague() const { return matchType == "INTER"; }

    int ownTeamId = 0;
    int dayNo = 0;
    int homeTeamId = 0;
    int awayTeamId = 0;
    std::string matchType;
    int homeScore = 0;
    int awayScore = 0;
    /// "READY" or "FINISHED"; anything else is a day without a game.
    std::string status;
};

struct ScheduleList {
    explicit ScheduleList(const JSONNode& json);

    std::map<int, Schedule> byDay;
};

}  // namespace pennant
