#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pennant {

/// Who plays today and who does not.
struct LiveGameDay {
    std::vector<int> injuredPersonIds;
    std::vector<std::int64_t> startingPitcherIds;
    std::vector<std::string> clubsWithGame;

    bool checkInjuires(int personId) const;
    bool checkStartPitcher(std::int64_t kdxPlayerId) const;
    /// Never for an empty code.
    bool checkNoGame(const std::string& teamCode) const;
};

}  // namespace pennant
