#pragma once

#include <map>

namespace pennant {

class JSONNode;

/// A club's franchise players, from an answer that holds "fchisePlayers".
struct MyFranchiseList {
    MyFranchiseList() = default;
    explicit MyFranchiseList(const JSONNode& json);

    /// 0 for a player who is not in the list.
    int starsOf(int playerId) const;

    /// Stars by player id.
    std::map<int, int> starCounts;
};

}  // namespace pennant
