/*
 * Turns the server's JSON into the plain values that the friend screens show. The constructors
 * each read one object, and the functions below them pick the right list out of an answer and drop
 * entries that lack what a slot needs.
 */
#include "screens/friends/FriendModels.h"

#include "model/Reading.h"

namespace pennant {

// The limit counts only alongside friendNum: an answer with a friendMax of 50 but no friendNum
// gives 0.
FriendCounts::FriendCounts(const JSONNode& answer)
    : friendNum(answer["friendNum"].asInt()),
      friendMax(answer.has("friendNum") ? answer["friendMax"].asInt() : 0),
      badgeChampMatchCount(answer["badgeChampMatchCount"].asInt()),
      badgeFriendReqCount(answer["badgeFriendReqCount"].asInt()) {}

FriendTeamInfo::FriendTeamInfo(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      teamCode(json["teamCode"].asText()),
      teamName(json["teamName"].asText()),
      lastLoginDate(json["lastLoginDate"].asText()),
      leagueGrade(json["leagueGrade"].asText()),
      country(json["country"].asText()),
      lv(json["lv"].asInt()),
      overall(json["overall"].asInt()) {}

// The last two may be null in the JSON; FriendListScene takes an empty winStatus to mean that
// there is no result to show.
FriendTeam::FriendTeam(const JSONNode& json)
    : team(json["team"]),
      champEndDate(json["champEndDate"].asInt64()),
      myScore(json["myScore"].asInt()),
      friendScore(json["friendScore"].asInt()),
      winStatus(nullableText(json["winStatus"])),
      lastMatchDateStr(nullableText(json["lastMatchDateStr"])) {}

FriendRewardInfo::FriendRewardInfo(const JSONNode& json)
    : friendCnt(json["friendCnt"].asInt()), name(json["name"].asText()), imgPath(json["imgPath"].asText()) {}

std::vector<FriendTeam> friendsIn(const JSONNode& answer) {
    std::vector<FriendTeam> friends;
    for (const JSONNode entries = answer["friends"]; const JSONNode& entry : entries) {
        if (!entry["team"].empty()) friends.emplace_back(entry);
    }
    return friends;
}

// Recommendations win when there are any; otherwise the clubs under "teams" are read, so one
// function serves both kinds of answer.
std::vector<FriendTeamInfo> suggestedClubsIn(const JSONNode& answer) {
    return listOf<FriendTeamInfo>(answer[answer["recommenTeams"].empty() ? "teams" : "recommenTeams"]);
}

// An answer of any other request type gives an empty list, as does one whose entries all lack a
// team or a date.
std::vector<FriendRequest> receivedRequestsIn(const JSONNode& answer) {
    std::vector<FriendRequest> requests;
    if (answer["reqType"].asText() != "@recv") return requests;
    for (const JSONNode entries = answer["requests"]; const JSONNode& entry : entries) {
        if (entry.has("team") && entry.has("date"))
            requests.push_back({FriendTeamInfo(entry["team"]), entry["date"].asText()});
    }
    return requests;
}

}  // namespace pennant
