/*
 * Turns the ranking answer into maps keyed by list index, player lists from 0 to 9 and team lists
 * at 10 and 11, which the leaderboard scene uses to build its pages.
 */
#include "screens/live/leaderboard/LiveLeaderBoard.h"

#include "base/Json.h"
#include "model/LiveSlots.h"

namespace pennant {

RankTeam::RankTeam(const JSONNode& json)
    : teamId(json["teamId"].asInt()),
      rank(json["rank"].asInt()),
      point(json["point"].asInt()),
      teamName(json["teamName"].asText()),
      teamCode(json["teamCode"].asText()) {}

LiveLeaderBoard::LiveLeaderBoard(const JSONNode& json) {
    for (int list = 0; list < kWeeklyList; ++list) {
        // Indexes below kLiveSP1 take their key from the slot table; from there up to 9 the key is
        // "p".
        const JSONNode entries = json["positionPlayers"][list < kLiveSP1 ? kLiveSlots[list].key : "p"];
        if (entries.isPresent()) players[list] = listOf<RankPlayer>(entries);
    }
    for (const auto& [list, key] : {std::pair{kWeeklyList, "weeklyTeams"}, std::pair{kDailyList, "dailyTeams"}}) {
        if (!json[key].empty()) teams[list] = listOf<RankTeam>(json[key]);
    }
}

}  // namespace pennant
