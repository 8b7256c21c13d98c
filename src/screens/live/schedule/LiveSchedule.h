#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pennant {

class JSONNode;

/// One side of a league game, with its probable starting pitcher.
struct ScheduleTeam {
    ScheduleTeam() = default;
    explicit ScheduleTeam(const JSONNode& json);

    std::string teamCode;
    /// The pitcher's; "null" or empty until he is announced.
    std::string name;
    std::string imgPath;
    std::int64_t kdxPlayerId = 0;
    int score = 0;
    int pitWin = 0;
    int pitLose = 0;
};

struct ScheduleMatch {
    ScheduleMatch() = default;
    explicit ScheduleMatch(const JSONNode& json);

    std::optional<ScheduleTeam> home;
    std::optional<ScheduleTeam> away;
    std::string status;
    /// "19:05" in Eastern time; empty while it is open.
    std::string gameStarTime;
    std::string topInningYN;
    int inning = 0;
};

/// The league's games, for the days that have been fetched.
struct LiveSchedule {
    /// Takes the "schedules" as the games of the answer's "dateId", if that is above 0.
    void setLiveSchedule(const JSONNode& answer);

    /// By date id, in the answer's order.
    std::map<int, std::vector<ScheduleMatch>> days;
};

}  // namespace pennant
