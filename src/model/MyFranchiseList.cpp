/*
 * Maps franchise player ids to their stars; without an array the map stays empty, and starsOf
 * answers 0.
 */
#include "model/MyFranchiseList.h"

#include "base/Json.h"

namespace pennant {

MyFranchiseList::MyFranchiseList(const JSONNode& json) {
    const JSONNode players = json["fchisePlayers"];
    if (!players.isArray()) return;
    for (const JSONNode& player : players) {
        // -1 marks an entry without an id, which is skipped. A repeated id keeps its last count.
        const int playerId = player["playerId"].asInt(-1);
        if (playerId >= 0) starCounts[playerId] = player["starCnt"].asInt();
    }
}

int MyFranchiseList::starsOf(int playerId) const {
    const auto found = starCounts.find(playerId);
    return found == starCounts.end() ? 0 : found->second;
}

}  // namespace pennant
