#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/Clamped.h"

namespace pennant {

class JSONNode;

/// Where the club stands in the regular season.
struct PenantRaceInfo {
    explicit PenantRaceInfo(const JSONNode& json);

    int roundNo = 0;
    int maxRoundNo = 0;
    std::string leagueCode;
    std::string divisionCode;
    int divisionRank = 0;
};

/// Where the club stands in its post-season series.
struct PostSeasonInfo {
    explicit PostSeasonInfo(const JSONNode& json);

    std::string psMode;
    int psWinCnt = 0;
    int psLoseCnt = 0;
};

struct LeagueSummary {
    explicit LeagueSummary(const JSONNode& json);

    int leagueGrade = 0;
    bool offSeason = false;
    /// "PR" in the regular season, "PS" in the post-season; each has its own details.
    std::string leagueMode;
    std::optional<PenantRaceInfo> prInfo;
    std::optional<PostSeasonInfo> psInfo;
};

struct LadderSeasonInfo {
    LadderSeasonInfo() = default;
    explicit LadderSeasonInfo(const JSONNode& json);

    int no = 0;
    int year = 0;
    std::int64_t endDate = 0;
    std::string endDateStr;
    std::string startDateStr;
};

struct LadderSummary {
    explicit LadderSummary(const JSONNode& json);

    std::string ladderGradeCode;
    int subGrade = 0;
    bool existNoti = false;
    std::optional<LadderSeasonInfo> seasonInfo;
};

/// The state of the draft, the trade and the market. Times are server milliseconds.
struct ScoutLobby {
    ScoutLobby() = default;
    explicit ScoutLobby(const JSONNode& json);

    /// Whether a new draft class, a finished trade or a closed auction waits for the player.
    bool needsAttention(std::int64_t now) const;

    int tradeRegCnt = 0;
    std::string tradeStatus;
    std::string faMarketSellerStatus;
    std::string faMarketBidStatus;
    std::int64_t draftNextRefreshTime = 0;
    std::int64_t tradeEndTime = 0;
    std::int64_t tradeNowEndTime = 0;
    std::int64_t faMarketBidNextTime = 0;
    std::int64_t faMarketAuctionNextTime = 0;
};

/// The summary that the lobby shows: the answer of "/main", and the "mainInfo" of a sign-in.
struct Main {
    Main() = default;
    explicit Main(const JSONNode& json);

    /// What the side menu's buttons count; it has none for events.
    int sideMenuBadgeCount() const { return clampedSum(missionBadgeNum, achvBadgeNum, friendBadgeNum); }

    std::optional<LeagueSummary> leagueSummary;
    std::optional<LadderSummary> ladderSummary;
    std::optional<ScoutLobby> scoutInfo;
    int missionBadgeNum = 0;
    int achvBadgeNum = 0;
    int eventBadgeNum = 0;
    int friendBadgeNum = 0;
    int friendNum = 0;
    bool attendanceAvailable = false;
    bool attendanceNuAvailable = false;
    /// New, sale, event.
    std::array<bool, 3> shopBadges{};
    std::string notice;
    std::string noticeType;
};

}  // namespace pennant
