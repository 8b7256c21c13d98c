#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pennant {

class JSONNode;

/// A gauge that refills by itself, as the server last reported it. Times are server milliseconds.
struct Refillable {
    int value = 0;
    int max = 0;
    /// Seconds from one point to the next.
    std::int64_t refillPeriod = 0;
    std::int64_t refillTime = 0;
    std::int64_t extendTime = 0;
};

/// The league and division in which the user's club plays.
struct RealTeam {
    RealTeam() = default;
    explicit RealTeam(const JSONNode& json);

    std::string leagueCode;
    std::string divisionCode;
};

/// The bonuses of one club level.
struct LevelInfo {
    LevelInfo() = default;
    explicit LevelInfo(const JSONNode& json);

    /// The bonuses in the order in which they are shown.
    std::array<int, 4> bonuses() const {
        return {bonusTeamSpirit, bonusDraftPeriod, bonusTicketPercent, bonusBroadcastPercent};
    }

    int lv = 0;
    int bonusTeamSpirit = 0;
    int bonusDraftPeriod = 0;
    int bonusTicketPercent = 0;
    int bonusBroadcastPercent = 0;
};

/// The user's own club, from the "team" object of an answer. Times are server milliseconds, periods seconds.
struct MyTeam {
    MyTeam() = default;
    explicit MyTeam(const JSONNode& json);

    int teamId = 0;
    std::string teamName;
    std::string teamCode;
    std::string country;
    int ap = 0;
    int bp = 0;
    int cash = 0;
    int overall = 0;
    int highOverall = 0;
    int leagueGrade = 0;
    std::int64_t lastDraftRefreshTime = 0;
    std::string tutorialState;
    bool tutorialCompleted = false;
    std::optional<RealTeam> realTeam;

    int energy = 0;
    /// The top bar raises it above `baseMaxEnergy` while an extension lasts.
    int maxEnergy = 0;
    int baseMaxEnergy = 0;
    std::int64_t energyExtendTime = 0;
    std::int64_t energyRefillTime = 0;
    std::int64_t energyRefillPeriod = 0;

    int ticket = 0;
    /// The top bar raises it above `baseMaxTicketCnt` while an extension lasts.
    int maxTicketCnt = 0;
    int baseMaxTicketCnt = 0;
    std::int64_t ticketExtendTime = 0;
    std::int64_t ticketRefillTime = 0;
    std::int64_t ticketRefillPeriod = 0;

    /// The gauges as they were read; changes to the fields above do not reach them.
    Refillable energyRefillable;
    Refillable ticketRefillable;

    int lv = 0;
    int exp = 0;
    int maxExp = 0;
    /// The club is at the top level.
    bool maxLv = false;
    /// The club has just levelled up.
    bool lvUp = false;
    std::optional<LevelInfo> lvInfo;
    std::optional<LevelInfo> nextLvInfo;
};

}  // namespace pennant
