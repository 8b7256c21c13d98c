#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Json.h"

namespace pennant {

/// The counts that every answer of the friend screens carries.
struct FriendCounts {
    FriendCounts() = default;
    explicit FriendCounts(const JSONNode& answer);

    int friendNum = 0;
    int friendMax = 0;
    int badgeChampMatchCount = 0;
    int badgeFriendReqCount = 0;
};

/// Another user's club, as a slot shows it.
struct FriendTeamInfo {
    explicit FriendTeamInfo(const JSONNode& json);

    int teamId = 0;
    std::string teamCode;
    std::string teamName;
    std::string lastLoginDate;
    std::string leagueGrade;
    std::string country;
    int lv = 0;
    int overall = 0;
};

/// A friend, and the last match against him.
struct FriendTeam {
    explicit FriendTeam(const JSONNode& json);

    FriendTeamInfo team;
    /// On the game clock; in the past when no champion match runs.
    std::int64_t champEndDate = 0;
    int myScore = 0;
    int friendScore = 0;
    /// Empty before the first match.
    std::string winStatus;
    std::string lastMatchDateStr;
};

struct FriendRequest {
    FriendTeamInfo team;
    std::string date;
};

/// What inviting so many friends earns.
struct FriendRewardInfo {
    explicit FriendRewardInfo(const JSONNode& json);

    int friendCnt = 0;
    std::string name;
    std::string imgPath;
};

/// The friends that have a club.
std::vector<FriendTeam> friendsIn(const JSONNode& answer);
/// The recommended clubs, or else those that a search found.
std::vector<FriendTeamInfo> suggestedClubsIn(const JSONNode& answer);
/// The complete entries of a list of received requests; none for any other list.
std::vector<FriendRequest> receivedRequestsIn(const JSONNode& answer);

}  // namespace pennant
