#pragma once

#include <cstdint>
#include <string>

namespace pennant {

class JSONNode;

/// One card in a ranking.
struct RankPlayer {
    explicit RankPlayer(const JSONNode& json);

    std::string name;
    std::string teamCode;
    std::string imgPath;
    /// The card's grade.
    std::string playerType;
    std::int64_t kdxPlayerId = 0;
    int rank = 0;
    int point = 0;
    int cost = 0;
};

}  // namespace pennant
